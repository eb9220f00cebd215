// SIGTERM (and SIGHUP, as a closing terminal sends) ends the program
// whatever its main thread is doing: the ordinary way through the event loop
// when the loop runs, else after a short grace, and at once when it comes
// twice. Quitting, once begun, has time to finish saving. An exit() from
// inside the loop (as Qt's X11 plugin makes when the display is gone) first
// runs the last wish. Each case runs in a child process (this binary again,
// in the child test below).

#include "app/UnixSignals.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Torn down by exit(), like Qt's own objects made before the event loop ran.
struct MadeBefore {
    ~MadeBefore()
    {
        std::printf("KELVARO_STATIC_GONE\n");
        std::fflush(stdout);
    }
};

// What the child does once its handlers are in place: "loop" runs the event
// loop, "slow" runs it and, as it quits, takes longer than the grace (as a
// slow save does), "stuck" blocks its main thread in open() on a FIFO nobody
// writes to, "exit" calls exit(3) from inside the loop with a last wish set
// that takes a while, "pipe" writes to a socket whose other end is closed
// (as to an X server that ended).
TEST(UnixSignalsChild, WaitsForTheSignal)
{
    const QByteArray mode = qgetenv("KELVARO_SIGNAL_CHILD");
    if (mode.isEmpty())
        GTEST_SKIP() << "only runs as the child of UnixSignals tests";
    UnixSignals::quitOnTermination();
    if (mode == "exit") {
        static MadeBefore madeBefore;
        UnixSignals::beforeExit([] {
            std::printf("KELVARO_WISH_BEGUN\n");
            std::fflush(stdout);
            QThread::msleep(500);
            std::printf("KELVARO_WISH_DONE\n");
            std::fflush(stdout);
        });
        QTimer::singleShot(0, [] { std::exit(3); });
    }
    std::printf("KELVARO_CHILD_READY\n");
    std::fflush(stdout);
    if (mode == "pipe") {
        int ends[2] = { -1, -1 };
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        ::close(ends[1]);
        const bool failed = ::write(ends[0], "x", 1) < 0 && errno == EPIPE;
        std::printf("KELVARO_WRITE_%s\n", failed ? "FAILED" : "WENT");
        std::fflush(stdout);
        return;
    }
    if (mode == "exit") {
        QCoreApplication::exec();
        ADD_FAILURE() << "exit() returned";
        return;
    }
    if (mode == "loop" || mode == "slow") {
        if (mode == "slow")
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
                UnixSignals::quitting();
                QThread::sleep(UnixSignals::graceSeconds + 1);
            });
        QCoreApplication::exec();
        std::printf("KELVARO_LOOP_ENDED\n");
        std::fflush(stdout);
        return;
    }
    const int fd = ::open(qgetenv("KELVARO_SIGNAL_FIFO").constData(), O_RDONLY);
    ::close(fd);
    ADD_FAILURE() << "the FIFO was opened";
}

struct Ending {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    qint64 ms = 0;
    QByteArray output;
};

// Starts the child in `mode`, sends it `signals` times the signal `number`
// (after the first, SIGTERM) once it is ready and waits at most ten seconds
// for it to end.
Ending terminate(const char* mode, int signals, int number = SIGTERM)
{
    QTemporaryDir dir(TestSupport::tempRoot() + QStringLiteral("/signals-XXXXXX"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KELVARO_SIGNAL_CHILD"), QString::fromLatin1(mode));
    env.insert(QStringLiteral("KELVARO_SIGNAL_FIFO"), fifo);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=UnixSignalsChild.*") });
    Ending e;
    QElapsedTimer ready;
    ready.start();
    while (!e.output.contains("KELVARO_CHILD_READY") && ready.elapsed() < 20000 && child.waitForReadyRead(20000))
        e.output += child.readAllStandardOutput();
    if (!e.output.contains("KELVARO_CHILD_READY")) {
        child.kill();
        child.waitForFinished();
        return e;
    }
    QThread::msleep(100); // into open() or the loop
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < signals; ++i) {
        ::kill(pid_t(child.processId()), i == 0 ? number : SIGTERM);
        QThread::msleep(50);
    }
    e.finished = child.waitForFinished(10000);
    e.ms = clock.elapsed();
    if (!e.finished) {
        child.kill();
        child.waitForFinished();
    }
    e.status = child.exitStatus();
    e.code = child.exitCode();
    e.output += child.readAllStandardOutput();
    return e;
}

TEST(UnixSignals, TerminationEndsTheProgramEvenWhenItsMainThreadIsStuck)
{
    // The loop runs: it quits the ordinary way, at once.
    const Ending loop = terminate("loop", 1);
    ASSERT_TRUE(loop.finished) << loop.output.constData();
    EXPECT_EQ(loop.status, QProcess::NormalExit);
    EXPECT_EQ(loop.code, 0);
    EXPECT_TRUE(loop.output.contains("KELVARO_LOOP_ENDED"));
    EXPECT_LT(loop.ms, 2000);

    // The main thread is stuck: the grace passes, then the process ends.
    const Ending stuck = terminate("stuck", 1);
    ASSERT_TRUE(stuck.finished) << "SIGTERM was ignored";
    EXPECT_EQ(stuck.status, QProcess::CrashExit); // by the signal, not a return
    EXPECT_GE(stuck.ms, qint64(UnixSignals::graceSeconds) * 1000 - 500);
    EXPECT_LT(stuck.ms, qint64(UnixSignals::graceSeconds) * 1000 + 3000);

    // Asked twice: no more waiting.
    const Ending twice = terminate("stuck", 2);
    ASSERT_TRUE(twice.finished) << "SIGTERM was ignored";
    EXPECT_EQ(twice.status, QProcess::CrashExit);
    EXPECT_LT(twice.ms, 1500);
}

TEST(UnixSignals, QuittingOnceBegunHasTimeToFinishSavingUnlessAskedAgain)
{
    const Ending slow = terminate("slow", 1);
    ASSERT_TRUE(slow.finished) << slow.output.constData();
    EXPECT_EQ(slow.status, QProcess::NormalExit) << "ended while it was still saving";
    EXPECT_EQ(slow.code, 0);
    EXPECT_TRUE(slow.output.contains("KELVARO_LOOP_ENDED"));
    EXPECT_GE(slow.ms, qint64(UnixSignals::graceSeconds) * 1000);

    const Ending twice = terminate("slow", 2);
    ASSERT_TRUE(twice.finished);
    EXPECT_EQ(twice.status, QProcess::CrashExit);
    EXPECT_LT(twice.ms, 1500);
}

TEST(UnixSignals, HangUpQuitsAsTerminationDoes)
{
    const Ending loop = terminate("loop", 1, SIGHUP);
    ASSERT_TRUE(loop.finished) << loop.output.constData();
    EXPECT_EQ(loop.status, QProcess::NormalExit) << "ended by the signal, not through the loop";
    EXPECT_EQ(loop.code, 0);
    EXPECT_TRUE(loop.output.contains("KELVARO_LOOP_ENDED"));

    // The save still under way as it quits is waited for ...
    const Ending slow = terminate("slow", 1, SIGHUP);
    ASSERT_TRUE(slow.finished) << slow.output.constData();
    EXPECT_EQ(slow.status, QProcess::NormalExit) << "ended while it was still saving";
    EXPECT_EQ(slow.code, 0);
    EXPECT_GE(slow.ms, qint64(UnixSignals::graceSeconds) * 1000);

    // ... unless another termination signal follows.
    const Ending twice = terminate("slow", 2, SIGHUP);
    ASSERT_TRUE(twice.finished);
    EXPECT_EQ(twice.status, QProcess::CrashExit);
    EXPECT_LT(twice.ms, 1500);
}

TEST(UnixSignals, AWriteToAConnectionWhoseOtherEndIsGoneOnlyFails)
{
    const Ending ended = terminate("pipe", 0);
    ASSERT_TRUE(ended.finished) << ended.output.constData();
    EXPECT_TRUE(ended.output.contains("KELVARO_WRITE_FAILED")) << ended.output.constData();
    EXPECT_EQ(ended.status, QProcess::NormalExit) << "ended by SIGPIPE";
}

TEST(UnixSignals, ExitFromInsideTheLoopRunsTheLastWishFirst)
{
    const Ending ended = terminate("exit", 0);
    ASSERT_TRUE(ended.finished) << ended.output.constData();
    EXPECT_EQ(ended.status, QProcess::NormalExit);
    EXPECT_EQ(ended.code, 3) << "the status exit() was given";
    const qsizetype begun = ended.output.indexOf("KELVARO_WISH_BEGUN");
    const qsizetype done = ended.output.indexOf("KELVARO_WISH_DONE");
    const qsizetype gone = ended.output.indexOf("KELVARO_STATIC_GONE");
    ASSERT_GE(begun, 0) << ended.output.constData();
    EXPECT_GT(done, begun) << "the process ended while the wish ran";
    EXPECT_GT(gone, done) << "an object made before the wish was torn down under it";
    EXPECT_EQ(ended.output.count("KELVARO_WISH_BEGUN"), 1);
}

}
