// The accounts that decode from any stored list round-trip exactly, every one
// of them readable.
#include "FuzzSupport.h"
#include "vault/PasswordEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::setUpOnce();
    if (const auto entries = PasswordEntry::decodeList(Fuzz::bytes(data, size))) {
        QList<int> unreadable;
        const auto back = PasswordEntry::decodeList(PasswordEntry::encodeList(*entries), &unreadable);
        FUZZ_CHECK(back && *back == *entries && unreadable.isEmpty());
    }
    return 0;
}
