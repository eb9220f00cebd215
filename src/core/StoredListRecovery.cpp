#include "core/StoredListRecovery.h"

#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QByteArrayView>
#include <QTimeZone>

#include <cctype>
#include <cstdint>

namespace {
QString prefixOf(const QString& key) { return key + QStringLiteral(".unreadable-"); }

// The index of the quote that closes the JSON string opening at `from`, or
// -1. Each byte looked at costs one of `budget`.
qsizetype stringEnd(const QByteArray& text, qsizetype from, qint64& budget)
{
    for (qsizetype i = from + 1; i < text.size() && --budget >= 0; ++i) {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            return i;
        else if (std::uint8_t(c) < 0x20) // never raw in a JSON string
            return -1;
    }
    return -1;
}

// Just past the end of the JSON value that opens at `from`, read for its
// shape only (the parser judges strings, numbers and words), or -1 where the
// text cannot go on as one value. Each byte looked at costs one of `budget`.
qsizetype valueEnd(const QByteArray& text, qsizetype from, qint64& budget)
{
    enum class Want { value, valueOrClose, key, keyOrClose, colon, commaOrClose };
    std::vector<char> open; // the brackets not yet closed
    Want want = Want::value;
    for (qsizetype i = from; i < text.size() && --budget >= 0; ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        switch (want) {
        case Want::valueOrClose:
        case Want::value:
            if (want == Want::valueOrClose && c == ']') {
                open.pop_back();
                want = Want::commaOrClose;
            } else if (c == '{' || c == '[') {
                open.push_back(c);
                want = c == '{' ? Want::keyOrClose : Want::valueOrClose;
            } else if (c == '"') {
                if ((i = stringEnd(text, i, budget)) < 0)
                    return -1;
                want = Want::commaOrClose;
            } else if (std::isalnum(std::uint8_t(c)) || c == '-') {
                while (i + 1 < text.size()
                    && (std::isalnum(std::uint8_t(text[i + 1])) || text[i + 1] == '-' || text[i + 1] == '+'
                        || text[i + 1] == '.'))
                    ++i;
                want = Want::commaOrClose;
            } else {
                return -1;
            }
            break;
        case Want::keyOrClose:
        case Want::key:
            if (want == Want::keyOrClose && c == '}') {
                open.pop_back();
                want = Want::commaOrClose;
            } else if (c == '"') {
                if ((i = stringEnd(text, i, budget)) < 0)
                    return -1;
                want = Want::colon;
            } else {
                return -1;
            }
            break;
        case Want::colon:
            if (c != ':')
                return -1;
            want = Want::value;
            break;
        case Want::commaOrClose:
            if (c == ',')
                want = open.back() == '{' ? Want::key : Want::value;
            else if (c == (open.back() == '{' ? '}' : ']'))
                open.pop_back();
            else
                return -1;
            break;
        }
        if (want == Want::commaOrClose && open.empty())
            return i + 1;
    }
    return -1;
}

// Every object in `text` that parses on its own and that `accept` takes, in
// order. Tried at each '{' in turn (one inside a string just fails); one that
// is taken is passed over whole.
nlohmann::json objectsIn(const QByteArray& text, const std::function<bool(const nlohmann::json&)>& accept)
{
    // Bounds the work on text made to send each try far before it fails.
    qint64 budget = 16 * qint64(text.size()) + 4096;
    nlohmann::json found = nlohmann::json::array();
    for (qsizetype at = text.indexOf('{'); at >= 0 && budget > 0;) {
        const qsizetype end = valueEnd(text, at, budget);
        if (end > at) {
            budget -= end - at;
            auto object = nlohmann::json::parse(text.constData() + at, text.constData() + end, nullptr, false);
            if (!object.is_discarded() && accept(object)) {
                found.push_back(std::move(object));
                at = text.indexOf('{', end);
                continue;
            }
        }
        at = text.indexOf('{', at + 1);
    }
    return found;
}
}

QString StoredListRecovery::backupKey(const QString& key, const QDateTime& when)
{
    return prefixOf(key) + when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QStringList StoredListRecovery::backupKeys(const QString& key, const DefaultsStore& defaults)
{
    QStringList found;
    const QString prefix = prefixOf(key);
    for (const QString& k : defaults.keys()) {
        if (k.startsWith(prefix))
            found.append(k);
    }
    found.sort(); // the time stamps sort in time order
    return found;
}

QString StoredListRecovery::keepUnreadable(const QString& key, const QVariant& stored, const QString& reason,
    DefaultsStore& defaults, const std::optional<QVariant>& readable)
{
    for (const QString& existing : backupKeys(key, defaults)) {
        const auto kept = defaults.value(existing);
        if (kept && kept->typeId() == stored.typeId() && *kept == stored) {
            Log::write(QStringLiteral("Kelvaro: could not read all of \"%1\" (%2); it is already kept as \"%3\"")
                           .arg(key, reason, existing));
            return existing;
        }
    }
    const QString base = backupKey(key, Scheduler::shared().wallClock());
    QString target = base;
    for (int n = 2; defaults.contains(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (defaults.setValues({ { target, stored } })) {
        Log::write(QStringLiteral("Kelvaro: could not read all of \"%1\" (%2); kept the stored value as \"%3\"")
                       .arg(key, reason, target));
        return target;
    }
    // No room for a second copy: the value itself moves, which takes no more.
    if (defaults.setValues({ { target, stored }, { key, readable } })) {
        Log::write(QStringLiteral("Kelvaro: could not read all of \"%1\" (%2); there was no room for a copy, so the "
                                  "stored value was moved to \"%3\"%4")
                       .arg(key, reason, target,
                           readable ? QStringLiteral(" and the entries that could be read stay under \"%1\"").arg(key)
                                    : QString()));
        return target;
    }
    Log::write(QStringLiteral("Kelvaro: could not read all of \"%1\" (%2) and could not keep it aside: there is no "
                              "room in the settings for it; it is left in place and changes to it are refused")
                   .arg(key, reason));
    return QString();
}

void StoredListRecovery::logSkipped(const QString& key, const QString& where, const QString& reason)
{
    Log::write(QStringLiteral("Kelvaro: skipped an unreadable entry of \"%1\" (%2): %3").arg(key, where, reason));
}

QVariant StoredListRecovery::storedJson(const nlohmann::json& json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::json> StoredListRecovery::parseStored(const QVariant& stored, QString* error)
{
    if (stored.typeId() != QMetaType::QByteArray) {
        if (error)
            *error = QStringLiteral("the stored value is not data");
        return std::nullopt;
    }
    const QByteArray data = stored.toByteArray();
    auto document = nlohmann::json::parse(data.constData(), data.constData() + data.size(), nullptr, false);
    if (document.is_discarded()) {
        if (error)
            *error = QStringLiteral("the stored data is not valid JSON");
        return std::nullopt;
    }
    return document;
}

std::optional<StoredListRecovery::Salvaged> StoredListRecovery::parseSalvaging(
    const QByteArray& stored, const std::function<bool(const nlohmann::json&)>& accept, QString* error)
{
    Salvaged result;
    QStringList damage;
    QByteArray text = stored;
    if (!QByteArrayView(stored).isValidUtf8()) {
        text = QString::fromUtf8(stored).toUtf8(); // each byte that is not text becomes U+FFFD
        damage << QStringLiteral("bytes that are not UTF-8 read as U+FFFD");
    }
    result.document = nlohmann::json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (result.document.is_discarded()) {
        result.document = objectsIn(text, accept);
        if (result.document.empty()) {
            if (error)
                *error = QStringLiteral("the stored data is not valid JSON");
            return std::nullopt;
        }
        damage
            << QStringLiteral("the stored data is not valid JSON; %1 entries read from it").arg(result.document.size());
    }
    result.damage = damage.join(QStringLiteral("; "));
    return result;
}
