/*
 * Supplies two tables the service screens work with: the links between parts and visual items from
 * an ini file, and the marks and codes of the part states for the job's screen.
 */
#include "service/screens/skr_job.h"

#include "platform/ini/ini_file.h"

namespace lm::service
{

QVector<BuhinLink> BuhinLinks_Read(const QString& iniPath, const QString& section)
{
    static const QString kMarks[3] = {QStringLiteral("_"), QStringLiteral("i"), QStringLiteral("L")};
    QVector<BuhinLink> links;
    if (section.isEmpty())
        return links;
    // Every link of the list from one version of the file.
    const ini::HeldFile held(iniPath);
    // A missing count reads as 0 and gives no links; the loop stops at 10000 whatever the file
    // claims.
    const int count = ini::GetPrivateProfileInt(section, QStringLiteral("登録数"), 0, iniPath);
    for (int n = 1; n <= count && n <= 10000; ++n) {
        const QString no = QString::number(n);
        // A number without entries still yields a link, because the default 0 is a valid mark:
        // code and name then read "NotFound", with position 0 and mark "_".
        const int mark = ini::GetPrivateProfileInt(section, QStringLiteral("記号") + no, 0, iniPath);
        if (mark < 0 || mark > 2)
            continue;
        BuhinLink l;
        l.code = ini::GetPrivateProfileString(section, QStringLiteral("部品コード") + no,
                                              QStringLiteral("NotFound"), iniPath);
        l.position = ini::GetPrivateProfileInt(section, QStringLiteral("目視番号") + no, 0, iniPath);
        l.mark = kMarks[mark];
        l.name = ini::GetPrivateProfileString(section, QStringLiteral("部品名") + no,
                                              QStringLiteral("NotFound"), iniPath);
        links.push_back(l);
    }
    return links;
}

void SkrJob_SetMarks(SkrJob& job)
{
    SkrWorkRec& w = job.engine.work;
    w.LabelRow = Skr_LabelRows();
    if (job.screen == SkrScreen::Diagnosis) {
        w.StateMark = {QStringLiteral(" "), QStringLiteral("Ａ"), QStringLiteral("Ｂ"), QStringLiteral("Ａ")};
        w.StateCode = {QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z")};
    } else {
        // Index 1 and index 3 share the code Z here while their marks differ, so the code alone
        // does not tell them apart.
        w.StateMark = {QStringLiteral(" "), QStringLiteral("済"), QStringLiteral("後"), QStringLiteral("交")};
        w.StateCode = {QStringLiteral(" "), QStringLiteral("Z"), QStringLiteral("B"), QStringLiteral("Z")};
    }
}

} // namespace lm::service
