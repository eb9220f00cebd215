#include "app/UserHome.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace UserHome {
std::optional<QString> fromPasswordDatabase(uid_t uid)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 4096);
    struct passwd entry { };
    struct passwd* found = nullptr;
    int error = 0;
    // An entry with long fields needs more room than suggested.
    while ((error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE
        && buffer.size() < 1024 * 1024)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir)
        return std::nullopt;
    const QString home = QFile::decodeName(found->pw_dir);
    if (!QDir::isAbsolutePath(home))
        return std::nullopt;
    return home;
}

QString settle()
{
    const QByteArray given = qgetenv("HOME");
    if (!given.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(given)))
        return QFile::decodeName(given);
    const uid_t uid = ::getuid();
    const QString why = given.isEmpty()
        ? QStringLiteral("HOME is not set")
        : QStringLiteral("HOME (%1) is not an absolute path").arg(QFile::decodeName(given));
    const auto home = fromPasswordDatabase(uid);
    if (!home) {
        Log::write(QStringLiteral("Kelvaro: %1 and the password database has no home folder for user %2; settings "
                                  "and other files go under %3")
                       .arg(why, QString::number(uid), QDir::homePath()));
        return QDir::homePath();
    }
    qputenv("HOME", QFile::encodeName(*home));
    Log::write(QStringLiteral("Kelvaro: %1; using %2, the home folder of user %3 in the password database")
                   .arg(why, *home, QString::number(uid)));
    return *home;
}
}
