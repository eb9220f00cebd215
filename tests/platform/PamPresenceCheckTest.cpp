// The presence check through the real Linux-PAM library, pointed at service
// files of the test's own.

#include "platform/PresenceCheck.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <pwd.h>
#include <shadow.h>
#include <unistd.h>

namespace {
class Answering final : public PresenceConversation {
public:
    explicit Answering(std::optional<QByteArray> answer)
        : m_answer(std::move(answer))
    {
    }
    void ask(const QString& prompt, bool echo, std::function<void(std::shared_ptr<const SecretText>)> answer) override
    {
        prompts << prompt;
        EXPECT_FALSE(echo);
        answer(m_answer ? SecretText::fromUtf8(*m_answer) : nullptr);
    }
    void inform(const QString&, bool) override { }
    void finish() override { ++finished; }
    QStringList prompts;
    int finished = 0;

private:
    std::optional<QByteArray> m_answer;
};

class PamTest : public ::testing::Test {
protected:
    PamTest() { QDir().mkpath(dir); }

    void service(const QString& authLine)
    {
        QFile f(dir + QStringLiteral("/kelvaro"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((QStringLiteral("auth required ") + authLine + QStringLiteral("\naccount required pam_permit.so\n"))
                    .toUtf8());
    }
    void passwordFile(const QString& password)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), { QStringLiteral("passwd"), QStringLiteral("-1"), password });
        openssl.waitForFinished(10000);
        const QString path = dir + QStringLiteral("/passwd");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(getpwuid(getuid())->pw_name) + ':' + openssl.readAllStandardOutput().trimmed() + '\n');
        service(QStringLiteral("pam_pwdfile.so nodelay pwdfile=") + path);
    }
    PresenceCheck::Outcome check(std::shared_ptr<PresenceConversation> conversation)
    {
        std::optional<PresenceCheck::Outcome> outcome;
        pam->verify(conversation, nullptr, [&](PresenceCheck::Outcome o) { outcome = o; });
        QDeadlineTimer deadline(10000);
        while (!outcome && !deadline.hasExpired())
            QTest::qWait(5);
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(PresenceCheck::Outcome::Unavailable);
    }

    TestSupport::SimEnvironment env;
    QString dir = TestSupport::tempRoot() + QStringLiteral("/pam.d");
    std::shared_ptr<PresenceCheck> pam = makePamPresenceCheck(dir.toLocal8Bit());
};

TEST_F(PamTest, TheServiceDecidesAndItsQuestionGoesToTheConversation)
{
    service(QStringLiteral("pam_permit.so"));
    EXPECT_EQ(check(nullptr), PresenceCheck::Outcome::Granted);
    service(QStringLiteral("pam_deny.so"));
    EXPECT_EQ(check(nullptr), PresenceCheck::Outcome::Refused);

    passwordFile(QStringLiteral("open sesame"));
    auto right = std::make_shared<Answering>(QByteArray("open sesame"));
    EXPECT_EQ(check(right), PresenceCheck::Outcome::Granted);
    EXPECT_EQ(right->prompts.size(), 1);
    EXPECT_EQ(right->finished, 1);
    EXPECT_EQ(check(std::make_shared<Answering>(QByteArray("wrong"))), PresenceCheck::Outcome::Refused);
    EXPECT_EQ(check(std::make_shared<Answering>(std::nullopt)), PresenceCheck::Outcome::Refused); // Cancel

    // A question with nobody to ask it: no check is possible.
    EXPECT_EQ(check(nullptr), PresenceCheck::Outcome::Unavailable);
}

// The stack works but cannot check this account: told apart from a wrong
// answer, for the account the program runs as.
TEST_F(PamTest, AnAccountTheStackCannotCheckIsNotAWrongAnswer)
{
    EXPECT_EQ(pam->accountName(), QString::fromLocal8Bit(getpwuid(getuid())->pw_name));
    // A password file without the account: it asks, then does not know the user.
    const QString path = dir + QStringLiteral("/others");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("someone-else:$1$abcdefgh$0123456789abcdefghijkl\n");
    f.close();
    service(QStringLiteral("pam_pwdfile.so nodelay pwdfile=") + path);
    auto typed = std::make_shared<Answering>(QByteArray("anything"));
    EXPECT_EQ(check(typed), PresenceCheck::Outcome::AccountCannotBeChecked);
    EXPECT_EQ(typed->prompts.size(), 1);
    EXPECT_EQ(check(std::make_shared<Answering>(std::nullopt)), PresenceCheck::Outcome::Refused); // Cancel

    // An expired account, after a right answer.
    QFile::remove(dir + QStringLiteral("/kelvaro"));
    QFile g(dir + QStringLiteral("/kelvaro"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("auth required pam_permit.so\naccount required pam_debug.so acct=acct_expired\n");
    g.close();
    EXPECT_EQ(check(std::make_shared<Answering>(QByteArray("x"))), PresenceCheck::Outcome::AccountCannotBeChecked);
}

// The system's own service, run as root whose password is locked or was never
// set (as on many machines): pam_unix refuses every answer exactly as it
// refuses a wrong one, and the check still says that the account cannot be
// checked.
TEST_F(PamTest, ARootWithoutAPasswordCannotBeCheckedByTheSystemsService)
{
    const struct spwd* shadow = getuid() == 0 ? getspnam("root") : nullptr;
    if (!shadow || !shadow->sp_pwdp || !QByteArray("!*").contains(shadow->sp_pwdp[0]))
        GTEST_SKIP() << "needs root with a locked or unset password";
    auto system = makePamPresenceCheck();
    std::optional<PresenceCheck::Outcome> outcome;
    system->verify(
        std::make_shared<Answering>(QByteArray("guess")), nullptr, [&](PresenceCheck::Outcome o) { outcome = o; });
    QDeadlineTimer deadline(10000);
    while (!outcome && !deadline.hasExpired())
        QTest::qWait(5);
    EXPECT_EQ(outcome, PresenceCheck::Outcome::AccountCannotBeChecked);
}
}
