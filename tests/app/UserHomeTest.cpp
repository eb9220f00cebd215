// Without HOME, the user's files go to the home folder of their entry in the
// password database, and every folder made from it follows; an XDG_*
// variable that is set keeps precedence, and a usable HOME is left alone.

#include "app/UserHome.h"
#include "core/CustomIcons.h"
#include "platform/Log.h"
#include "platform/linux/FileDefaultsStore.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

// Sets (or, for nullopt, unsets) variables for the scope; restores them after.
class Variables {
public:
    explicit Variables(const std::map<const char*, std::optional<QByteArray>>& values)
    {
        for (const auto& [name, value] : values) {
            m_saved.emplace(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            set(name, value);
        }
    }
    ~Variables()
    {
        for (const auto& [name, value] : m_saved)
            set(name, value);
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

private:
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    std::map<const char*, std::optional<QByteArray>> m_saved;
};

struct LogLines {
    QStringList lines;
    LogLines()
    {
        Log::setSink([this](const QString& line) { lines << line; });
    }
    ~LogLines() { Log::setSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
};

QString passwordDatabaseHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

TEST(UserHome, WithoutAUsableHomeEveryFolderLiesInThePasswordDatabasesHome)
{
    const QString home = passwordDatabaseHome();
    ASSERT_FALSE(home.isEmpty()) << "this user has no entry in the password database";
    ASSERT_NE(home, QStringLiteral("/"));
    const std::optional<QByteArray> unusable[] = { std::nullopt, QByteArray(), QByteArray("relative/home") };
    for (const auto& given : unusable) {
        SCOPED_TRACE(given ? given->constData() : "(unset)");
        const Variables variables({ { "HOME", given }, { "XDG_CONFIG_HOME", std::nullopt },
            { "XDG_DATA_HOME", std::nullopt }, { "XDG_CACHE_HOME", std::nullopt } });
        LogLines log;
        EXPECT_EQ(UserHome::settle(), home);
        EXPECT_EQ(QDir::homePath(), home);
        EXPECT_EQ(FileDefaultsStore::defaultPath(), home + QStringLiteral("/.config/kelvaro/defaults.json"));
        EXPECT_EQ(CustomIcons::folderPath(), home + QStringLiteral("/.local/share/Kelvaro/CustomIcons"));
        EXPECT_EQ(
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), home + QStringLiteral("/.cache"));
        EXPECT_EQ(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), home + QStringLiteral("/.config"));
        // The log names the folder used.
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("Kelvaro: HOME "))) << qPrintable(log.lines[0]);
        EXPECT_TRUE(log.lines[0].contains(QStringLiteral("using ") + home + QLatin1Char(',')))
            << qPrintable(log.lines[0]);
    }

    // XDG_* variables that are set still say where their files go.
    {
        const Variables variables({ { "HOME", std::nullopt }, { "XDG_CONFIG_HOME", QByteArray("/elsewhere/config") },
            { "XDG_DATA_HOME", QByteArray("/elsewhere/data") }, { "XDG_CACHE_HOME", QByteArray("/elsewhere/cache") } });
        EXPECT_EQ(UserHome::settle(), home);
        EXPECT_EQ(FileDefaultsStore::defaultPath(), QStringLiteral("/elsewhere/config/kelvaro/defaults.json"));
        EXPECT_EQ(CustomIcons::folderPath(), QStringLiteral("/elsewhere/data/Kelvaro/CustomIcons"));
        EXPECT_EQ(
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QStringLiteral("/elsewhere/cache"));
    }

    // A HOME the session gave is the user's choice: kept, and nothing said.
    {
        const Variables variables({ { "HOME", QByteArray("/somewhere/else") } });
        LogLines log;
        EXPECT_EQ(UserHome::settle(), QStringLiteral("/somewhere/else"));
        EXPECT_EQ(qgetenv("HOME"), QByteArray("/somewhere/else"));
        EXPECT_TRUE(log.lines.isEmpty()) << qPrintable(log.lines.join(QLatin1Char('\n')));
    }

    // A user the database does not know has no home there.
    EXPECT_FALSE(UserHome::fromPasswordDatabase(uid_t(4000000000U)));
}

}
