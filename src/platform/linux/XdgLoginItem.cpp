// Start at login through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/kelvaro.desktop.

#include "platform/linux/XdgLoginItem.h"

#include "platform/LoginItem.h"

#include "platform/ApplicationIdentity.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <climits>
#include <unistd.h>

#include "BuildInfo.h"

namespace {
QString autostartPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/kelvaro.desktop");
}

// The path for a log line, control characters shown as \xNN.
QString printable(const QString& path)
{
    QString out;
    for (QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

using Failure = LoginItem::Failure;

// `argument` as one quoted Exec argument, as written in the file; nothing
// when it holds a character no entry can start, with the reason in *refusal.
std::optional<QString> quotedArgument(const QString& argument, Failure* refusal)
{
    QString quoted;
    for (QChar c : argument) {
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineBreak || (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f) {
            refusal->reason = Failure::Reason::pathControlCharacter;
            refusal->path = printable(argument);
            refusal->detail = QStringLiteral("the program's path %1 holds a %2, which a desktop entry cannot start")
                                  .arg(refusal->path,
                                      lineBreak ? QStringLiteral("line break") : QStringLiteral("control character"));
            return std::nullopt;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The quoted argument, then escaped as a string value, then its percent
    // signs doubled.
    QString value = QStringLiteral("\"");
    for (QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('%'))
            value += QLatin1String("%%");
        else
            value += c;
    }
    value += QLatin1Char('"');
    return value;
}

// The Exec value that starts `program`, as written in the file.
std::optional<QString> execValue(const QString& program, Failure* refusal)
{
    auto value = quotedArgument(program, refusal);
    if (!value || !program.contains(QLatin1Char('%')))
        return value;
    // Some desktops look for the first word as written, "%%" and all, so a
    // program in front starts it. env takes a word with '=' for a variable:
    // such a path is handed to the shell instead, which runs its $0 as it is.
    if (!program.contains(QLatin1Char('=')))
        return QLatin1String("env ") + *value;
    return QLatin1String("sh -c ") + *quotedArgument(XdgLoginItem::shellStart, refusal) + QLatin1Char(' ') + *value;
}

QByteArray runningProgram()
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    if (n > 0)
        return QByteArray(target, int(n));
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

// The entry's file could not be changed, for `why`.
Failure notChanged(const QString& path, const QString& why)
{
    return { Failure::Reason::entryNotChanged, path, QStringLiteral("%1: %2").arg(path, why) };
}

std::optional<Failure> writeEntry()
{
    const QString path = autostartPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return notChanged(path, QStringLiteral("could not create %1").arg(QFileInfo(path).absolutePath()));
    Failure refusal;
    const auto entry = XdgLoginItem::entryFor(runningProgram(), &refusal);
    if (!entry)
        return refusal;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return notChanged(path, file.errorString());
    file.write(entry->toUtf8());
    if (!file.commit())
        return notChanged(path, file.errorString());
    return std::nullopt;
}

class XdgAutostartItem final : public LoginItem {
public:
    bool isEnabled() const override
    {
        const QString path = autostartPath();
        const SafeFile::Result file = SafeFile::read(path, ApplicationIdentity::maxEntryBytes);
        if (!file.ok()) {
            if (file.status != SafeFile::Status::missing)
                Log::write(QStringLiteral("Kelvaro: autostart entry %1 not read: %2").arg(path, file.reason));
            return false;
        }
        // Either key turns the entry off: Hidden=true is the XDG way,
        // X-GNOME-Autostart-enabled=false what GNOME's settings write.
        const QMap<QString, QString> keys = ApplicationIdentity::mainGroup(file.bytes);
        if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true")
            || keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
            return false;
        const QString exec = keys.value(QStringLiteral("Exec"));
        // The program the entry names is gone (a newer package put it
        // elsewhere): the next login would start nothing, so it names this one.
        const QString named = XdgLoginItem::execProgram(exec);
        if (!named.isEmpty() && !QFileInfo::exists(named)) {
            if (const auto error = writeEntry())
                Log::write(QStringLiteral("Kelvaro: autostart entry %1 starts %2, which is gone, and could not be "
                                          "updated: %3")
                               .arg(path, named, error->detail));
            else
                Log::write(
                    QStringLiteral("Kelvaro: autostart entry %1 started %2, which is gone; updated").arg(path, named));
        }
        return true;
    }

    std::optional<Failure> registerItem() override { return writeEntry(); }

    std::optional<Failure> unregisterItem() override
    {
        QFile file(autostartPath());
        if (!file.exists())
            return std::nullopt;
        if (!file.remove())
            return notChanged(file.fileName(), file.errorString());
        return std::nullopt;
    }
};
}

QString XdgLoginItem::program(const QString& running)
{
    static const QLatin1String replaced(" (deleted)");
    QString path = running;
    if (path.endsWith(replaced))
        path.chop(replaced.size());
    if (!path.isEmpty() && QFileInfo(path).isExecutable())
        return path;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("kelvaro"));
    return onPath.isEmpty() ? path : onPath;
}

std::optional<QString> XdgLoginItem::entryFor(const QByteArray& running, LoginItem::Failure* refusal)
{
    const QString decoded = QFile::decodeName(running);
    if (QFile::encodeName(decoded) != running) {
        if (refusal) {
            refusal->reason = Failure::Reason::pathNotUtf8;
            refusal->path = printable(decoded);
            refusal->detail
                = QStringLiteral("the program's path %1 is not valid UTF-8, which a desktop entry cannot hold")
                      .arg(refusal->path);
        }
        return std::nullopt;
    }
    QString program = XdgLoginItem::program(decoded);
    if (program.isEmpty())
        program = QStringLiteral("kelvaro");
    return entryText(program, refusal);
}

std::optional<QString> XdgLoginItem::entryText(const QString& program, LoginItem::Failure* refusal)
{
    Failure reason;
    const auto exec = execValue(program, &reason);
    if (!exec) {
        if (refusal)
            *refusal = reason;
        return std::nullopt;
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kelvaro\n"
                          "Exec=%1\n"
                          "Icon=" KELVARO_APP_ID "\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(*exec);
}

QString XdgLoginItem::execProgram(const QString& exec)
{
    bool closed = true;
    const QStringList args = ApplicationIdentity::splitExec(exec, &closed);
    if (!closed)
        return {};
    qsizetype i = 0;
    if (args.size() == 4 && QFileInfo(args[0]).fileName() == QLatin1String("sh") && args[1] == QLatin1String("-c")
        && args[2] == shellStart)
        i = 3;
    else if (!args.isEmpty() && QFileInfo(args.first()).fileName() == QLatin1String("env")) {
        ++i;
        while (i < args.size() && args[i].contains(QLatin1Char('=')) && !args[i].startsWith(QLatin1Char('/')))
            ++i;
    }
    QString program = args.value(i);
    program.replace(QLatin1String("%%"), QLatin1String("%"));
    return program.startsWith(QLatin1Char('/')) ? program : QString();
}

std::shared_ptr<LoginItem> makeDefaultLoginItem() { return std::make_shared<XdgAutostartItem>(); }
