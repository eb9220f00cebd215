// The stand-in tiles of applications without an icon: a person tells the
// applications apart by them, so no two shown together may look alike.

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>

#include "ringkit/RunningApp.h"

TEST(RunningAppTest, TileLettersComeFromTheWordsOfTheName)
{
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("XClock")).letters, QStringLiteral("XC"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("XLogo")).letters, QStringLiteral("XL"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("XEyes")).letters, QStringLiteral("XE"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("xterm")).letters, QStringLiteral("Xt"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("  image viewer ")).letters, QStringLiteral("IV"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("gnome-calculator")).letters, QStringLiteral("GC"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("HTMLEditor")).letters, QStringLiteral("HE"));
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("Ω")).letters, QStringLiteral("Ω"));
    EXPECT_TRUE(RunningApp::tileFor(QStringLiteral("--")).letters.isEmpty());
    // The colour comes from the whole name, not only from its letters.
    EXPECT_NE(RunningApp::tileFor(QStringLiteral("XClock")).hue, RunningApp::tileFor(QStringLiteral("XCalc")).hue);
    EXPECT_EQ(RunningApp::tileFor(QStringLiteral("XClock")), RunningApp::tileFor(QStringLiteral("XClock")));
}

TEST(RunningAppTest, NoTwoTilesOfOneRingLookAlike)
{
    // Names that share their letters; some would share a colour too.
    QStringList names { QStringLiteral("XClock"), QStringLiteral("XLogo"), QStringLiteral("XEyes"),
        QStringLiteral("xterm") };
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("Sample Tool %1").arg(i); // all "ST"
    const QList<QImage> tiles = RunningApp::placeholderIcons(names, 64);
    ASSERT_EQ(tiles.size(), names.size());
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].size(), QSize(128, 128));
        for (qsizetype j = i + 1; j < tiles.size(); ++j) {
            // Compare the tiles' colours where no letter is drawn (a corner
            // of the tile inside its rounding).
            const QColor a = tiles[i].pixelColor(24, 24), b = tiles[j].pixelColor(24, 24);
            const bool sameLetters = RunningApp::tileFor(names[i]).letters == RunningApp::tileFor(names[j]).letters;
            const int apart = std::abs(a.hsvHue() - b.hsvHue()) % 360;
            EXPECT_TRUE(!sameLetters || std::min(apart, 360 - apart) >= 30)
                << names[i].toStdString() << " and " << names[j].toStdString() << " look alike";
            EXPECT_NE(tiles[i], tiles[j]);
        }
    }
    // Alone, an application keeps the tile it has everywhere.
    EXPECT_EQ(RunningApp::placeholderIcons({ QStringLiteral("XClock") }, 64).first(),
        RunningApp::placeholderIcon(QStringLiteral("XClock"), 64));
}

// A ring shown again asks for its tiles again: they must come back as the
// same images, or everything kept by an image's identity (the ring's icons
// and their renders) would gain a copy at every showing.
TEST(RunningAppTest, TheSameTileComesBackAsTheSameImage)
{
    const QStringList names { QStringLiteral("XClock"), QStringLiteral("XCalc"), QStringLiteral("xterm") };
    const QList<QImage> first = RunningApp::placeholderIcons(names, 64);
    const QList<QImage> again = RunningApp::placeholderIcons(names, 64);
    ASSERT_EQ(again.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        EXPECT_EQ(again[i].cacheKey(), first[i].cacheKey()) << names[i].toStdString();
    EXPECT_NE(RunningApp::placeholderIcon(names[0], 32).cacheKey(), first[0].cacheKey());
    // Another interface font (another language's) draws the letters anew.
    const QFont before = QGuiApplication::font();
    QFont other = before;
    other.setFamily(before.family() == QStringLiteral("DejaVu Serif") ? QStringLiteral("DejaVu Sans")
                                                                      : QStringLiteral("DejaVu Serif"));
    QGuiApplication::setFont(other);
    const QImage redrawn = RunningApp::placeholderIcon(names[0], 64);
    QGuiApplication::setFont(before);
    EXPECT_NE(redrawn.cacheKey(), first[0].cacheKey());
    EXPECT_EQ(RunningApp::placeholderIcon(names[0], 64).cacheKey(), first[0].cacheKey());
}
