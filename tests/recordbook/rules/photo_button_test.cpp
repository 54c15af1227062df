// The photo-print button: shown for a vehicle with pictures of the century in the photo folder, never
// for a plate or date part that could leave the folder or match other files.

#include "base/files.h"
#include "recordbook/photo_button.h"
#include "support/test_env.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

using PhotoButtonTest = test::TestEnv;

// Checks the photo button against real picture files written into the test folder: the button
// needs both leading switches nonzero, a folder named after the plate and a picture whose name
// starts with the century of the given time. The second test covers plate texts that
// FileName_IsSafe refuses, which must hide the button even where a picture could be reached.
TEST_F(PhotoButtonTest, ShownOnlyWithPicturesOfThePlate)
{
    const QDateTime now(QDate(2024, 6, 3), QTime(10, 0));
    const QString dir = path(QStringLiteral("photos/"));
    test::writeFile(dir + QStringLiteral("足立330た5678/20240603_01.jpg"), "jpg");
    EXPECT_TRUE(PhotoButton_Visible(1, 1, dir, QStringLiteral("足立330た5678"), now));
    EXPECT_FALSE(PhotoButton_Visible(0, 1, dir, QStringLiteral("足立330た5678"), now));
    EXPECT_FALSE(PhotoButton_Visible(1, 0, dir, QStringLiteral("足立330た5678"), now));
    EXPECT_FALSE(PhotoButton_Visible(1, 1, dir, QStringLiteral("品川500さ1234"), now));
    // Same plate and same picture, but in 1999 the century is 19 and the file name starts with 20.
    EXPECT_FALSE(PhotoButton_Visible(1, 1, dir, QStringLiteral("足立330た5678"),
                                     QDateTime(QDate(1999, 1, 1), QTime())));
}

TEST_F(PhotoButtonTest, PlateTextsThatAreNoSafeFileNameAreRefused)
{
    const QDateTime now(QDate(2024, 6, 3), QTime(10, 0));
    const QString dir = path(QStringLiteral("photos/"));
    // One picture lies in x and one beside the photo folder, so texts such as ../photos/x or ..
    // would reach an existing file. The refusal therefore comes from the text and not from a
    // missing picture.
    test::writeFile(dir + QStringLiteral("x/20240603.jpg"), "jpg");
    test::writeFile(path(QStringLiteral("20240603.jpg")), "jpg");
    for (const QString& bad : {QStringLiteral(".."), QStringLiteral("../photos/x"), QStringLiteral("x/.."),
                               QStringLiteral("*"), QStringLiteral("x?"), QStringLiteral("a\\b"),
                               QStringLiteral("x\n"), QStringLiteral("   "), QString()}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(FileName_IsSafe(bad));
        EXPECT_FALSE(PhotoButton_Visible(1, 3, dir, bad, now));
    }
    EXPECT_TRUE(FileName_IsSafe(QStringLiteral("足立330た5678")));
    // The counterpart to the loop: the plain name x does find its picture with the same arguments.
    EXPECT_TRUE(PhotoButton_Visible(1, 3, dir, QStringLiteral("x"), now));
}

} // namespace
} // namespace lm::recordbook
