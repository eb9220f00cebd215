#include "platform/KeyboardLayout.h"

namespace {
std::atomic<std::uint64_t> g_generation { 1 };
}

std::uint64_t KeyboardLayout::generation() { return g_generation.load(); }

void KeyboardLayout::platformReplaced() { ++g_generation; }

void KeyboardLayout::notifyChanged()
{
    ++g_generation;
    Q_EMIT layoutChanged();
}
