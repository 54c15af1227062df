// The certificate layout's upgrade: an old layout becomes the golden file in one rewrite that leaves no
// copy beside it, a second run and a complete layout change nothing, the horizontal mileage correction is
// given up, the vertical one moves the mileage in memory only, and the contractor's side of the form.

#include "certificate/issue/layout_upgrade.h"
#include "certificate/issue_fixture.h"
#include "platform/ini/ini_file.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace certificate;

class IssueLayoutTest : public IssueTest
{
protected:
    QString layoutFile() const { return print::layoutFilePath(kCertificateLayout); }
    static QByteArray golden(const char* name)
    {
        return readFile(QStringLiteral(LM_SOURCE_DIR "/tests/certificate/") + QString::fromUtf8(name));
    }
    void setReal(const QString& key, double value)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        p.cond2.R[p.PrtIniKey2.indexOf(key)] = value;
    }
    double real(const QString& key) const
    {
        const settings::PrtIniSettings& p = settings::prtIni();
        return p.cond2.R[p.PrtIniKey2.indexOf(key)];
    }
    static float itemY(const QString& name)
    {
        int i = 0;
        return print::Layout_FindItem(name, i) ? print::loadedLayout().LayoutY[i] : -1;
    }
};

TEST_F(IssueLayoutTest, AnOldLayoutBecomesTheGoldenFileInOneRewrite)
{
    writeFile(layoutFile(), golden("issue_layout_old.txt"));
    Hoteki_UpgradeLayout(snap);
    const QByteArray once = readFile(layoutFile());
    EXPECT_EQ(once, golden("issue_layout_golden.txt"));
    EXPECT_FALSE(QFile::exists(settings::paths().PosDir + QStringLiteral("/保適.org")));

    Hoteki_UpgradeLayout(snap);
    EXPECT_EQ(readFile(layoutFile()), once);
    // Only the layout and nothing else in its folder (no copy, no lock left behind).
    EXPECT_EQ(QDir(settings::paths().PosDir).entryList(QDir::Files), QStringList{QStringLiteral("保適.txt")});
}

TEST_F(IssueLayoutTest, TheShippedAndAnUpgradedLayoutStayByteIdentical)
{
    const QByteArray before = readFile(shippedLayout());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(readFile(layoutFile()), before);
    QStringList lines = cp932::decode(golden("issue_layout_golden.txt")).split(QStringLiteral("\r\n"));
    lines.removeLast();
    EXPECT_FALSE(HotekiLayout_Upgrade(lines));
    Hoteki_UpgradeLayout(snap);
    EXPECT_EQ(readFile(layoutFile()), before);
}

TEST_F(IssueLayoutTest, MileageCorrectionsAndTheContractorSide)
{
    const QString ini = settings::paths().DataDir + QStringLiteral("/PRTINIT.ini");
    ini::WritePrivateProfileString(QStringLiteral("印字条件2"), QStringLiteral("保適距離補正左右"),
                                   QStringLiteral("5.0"), ini);
    setReal(QStringLiteral("保適距離補正左右"), 5.0);
    setReal(QStringLiteral("保適距離補正上下"), 2.0);
    // The upgraded form with the upper contractor item at the right edge.
    const QString contractor = QStringLiteral("契約者名(上)1行         ,11, ");
    QString text = cp932::decode(golden("issue_layout_golden.txt"));
    text.replace(contractor + QStringLiteral("177.00"), contractor + QStringLiteral("200.00"));
    writeFile(layoutFile(), cp932::encode(text));
    Hoteki_UpgradeLayout(snap);
    EXPECT_EQ(real(QStringLiteral("保適距離補正左右")), 0.0);
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("印字条件2"), QStringLiteral("保適距離補正左右"),
                                           QString(), ini),
              QStringLiteral("0"));
    EXPECT_FLOAT_EQ(itemY(QStringLiteral("走行距離(新様式)")), 105.5f);
    print::Layout_Load(kCertificateLayout, false); // the file keeps its place
    EXPECT_FLOAT_EQ(itemY(QStringLiteral("走行距離(新様式)")), 107.5f);
    EXPECT_FALSE(snap.s.ContractorRight);

    text.replace(contractor + QStringLiteral("200.00"), contractor + QStringLiteral("200.50"));
    writeFile(layoutFile(), cp932::encode(text));
    Hoteki_UpgradeLayout(snap);
    EXPECT_TRUE(snap.s.ContractorRight);
}

} // namespace
} // namespace lm::test
