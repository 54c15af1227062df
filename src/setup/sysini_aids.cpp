/*
 * Moves one settings page from the settings in memory into the snapshot, keeps its boxes
 * consistent while they change, and builds the keys to register. Aids_Fill loads the boxes and
 * then runs the rules for boxes 0 and 3, so the dependent boxes open in the right enabled state.
 * Later box changes go through Aids_CheckChange, where FirstActivate holds back messages and
 * automatic ticks. Aids_Keys reads the snapshot and leaves the writing to its caller.
 */
#include "setup/sysini_aids.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

// iCheck3 index → SysIniKey index (12 is page 0's).
constexpr int kAidKeys[19] = {39, 40, 41, 42, 44, 45, 46, 55, 34, 36, 49, 75, -1, 89, 94, 95, 96, 97, 104};

// Table names hold full-width digits, so the number is converted before comparing. M作業８６ to M作業９９
// are left out apart from M作業９４, as are M作業１３ and M目視８０ to M目視８２.
bool excludedWorkTable(const QString& name)
{
    const auto fw = [](int n) {
        QString s = QString::number(n);
        for (QChar& c : s)
            c = QChar(c.unicode() - u'0' + 0xFF10);
        return s;
    };
    if (name == QStringLiteral("M作業") + fw(13))
        return true;
    for (int n = 86; n <= 99; ++n)
        if (n != 94 && name == QStringLiteral("M作業") + fw(n))
            return true;
    for (int n = 80; n <= 82; ++n)
        if (name == QStringLiteral("M目視") + fw(n))
            return true;
    return false;
}

QString chosenTable(const QStringList& rows, const QString& stored)
{
    // Rows are "name;description", so the part before the semicolon is compared. A stored table
    // that is no longer listed gives way to the first row, and an empty list gives an empty name.
    for (const QString& r : rows)
        if (r.section(u';', 0, 0) == stored)
            return stored;
    return rows.isEmpty() ? QString() : rows.front().section(u';', 0, 0);
}

void timingWarning(const QString& word, const QString& title)
{
    Msg_Exclamation(
        word + QStringLiteral("するタイミングが指定されていません！\r\n起動時と終了時どちらも無指定だと") +
            word + QStringLiteral("機能は働きません！"),
        title);
}

} // namespace

QStringList MasterTables_List(const QString& path, int index)
{
    auto db = dao::Database::open(path, true);
    QStringList rows;
    for (const QString& table : db->tableNames()) {
        const QString description = db->tableDescription(table);
        if (description.isEmpty())
            continue;
        if (index == 1 && description.contains(QStringLiteral("関連付け")))
            continue;
        if (index == 2 && excludedWorkTable(table))
            continue;
        rows << table + u';' + description;
    }
    db->close();
    return rows;
}

bool Aids_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto& k = sys.key.I;
    for (int i = 0; i < 19; ++i)
        if (kAidKeys[i] >= 0)
            s.aid[size_t(i)].value = k[kAidKeys[i]] != 0;
    s.legalCount = sys.LegalCount();
    // A stored 0 becomes 3 years and a stored 15 becomes 10.
    s.idleYears = std::clamp(int(k[43]), 3, 10);
    // Runs once the boxes are loaded, because boxes 1, 2 and 4 to 7 take their enabled state from
    // the values of 0 and 3.
    Aids_CheckChange(s, 0);
    Aids_CheckChange(s, 3);
    s.partsDigits = k[sysinit::kPartsCodeDigits];
    s.partsOrder = k[sysinit::kPartsMstOrder];
    s.workDigits = k[sysinit::kWorkCodeDigits];
    s.workOrder = k[sysinit::kWorkMstOrder];
    const settings::PrtIniSettings& prt = settings::prtIni();
    const bool partsHand = prt.cond1.I[settings::prtinit::c1::kPartsHandwritten] == 1;
    // Comes from the snapshot, so Basic_Fill must have run before this page is filled.
    const bool workHand = s.WorkHandwritten == 1;
    s.partsGroupEnabled = !partsHand;
    s.recallUrl = sys.RecallSearchUrl();
    try {
        s.partsTables = MasterTables_List(cfgpath::join(s.ctx.DataBaseDir, sys.BuhinMstFile), 1);
        s.workTables = MasterTables_List(cfgpath::join(s.ctx.DataBaseDir, sys.SagyoMstFile), 2);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("動作環境"));
        DbError_Report(QStringLiteral("動作環境"));
        // The chosen tables and the learning frame are still unset here, so the page must not be
        // used.
        return false;
    }
    s.partsTable = chosenTable(s.partsTables, sys.key.S[sysinit::kPartsMstTable]);
    s.workTable = chosenTable(s.workTables, sys.key.S[sysinit::kWorkMstTable]);
    // With both handwritten switches on, box 9 is cleared and locked; with one on, the caption
    // names the other master.
    if (workHand && partsHand) {
        s.learnFrameEnabled = false;
        s.aid[9] = {0, false};
    } else if (workHand) {
        s.learnCaption = QStringLiteral("交換部品マスター");
    } else if (partsHand) {
        s.learnCaption = QStringLiteral("作業指示マスター");
    }
    return true;
}

void Aids_CheckChange(SysIniSnapshot& s, int index)
{
    auto& a = s.aid;
    switch (index) {
    case 0:
        a[1].enabled = a[2].enabled = a[0].value != 0;
        // Turning the count check on with neither timing ticked would leave it idle, so box 1 is
        // ticked.
        if (a[0].value != 0 && a[1].value == 0 && a[2].value == 0 && !s.FirstActivate)
            a[1].value = 1;
        break;
    case 1:
    case 2:
        // 3 - index is the partner timing: 2 for box 1, and 1 for box 2.
        if (a[size_t(index)].value == 0 && a[size_t(3 - index)].value == 0 && !s.FirstActivate) {
            timingWarning(QStringLiteral("チェック"), QStringLiteral("顧客マスター件数チェック"));
            a[0].value = 0;
            // Runs the rule of box 0 again to disable both timings; with box 0 now 0 it ticks
            // nothing back.
            Aids_CheckChange(s, 0);
        }
        break;
    case 3: {
        const bool on = a[3].value != 0;
        for (int i : {4, 5, 6, 7})
            a[size_t(i)].enabled = on;
        s.idleYearsEnabled = on;
        if (!on && !s.FirstActivate)
            a[7].value = 0;
        // Deletion switched on needs a timing too, and box 6 is the default one.
        if (on && a[5].value == 0 && a[6].value == 0 && !s.FirstActivate)
            a[6].value = 1;
        break;
    }
    case 5:
    case 6:
        // 11 - index pairs box 5 with 6.
        if (a[size_t(index)].value == 0 && a[size_t(11 - index)].value == 0 && !s.FirstActivate) {
            timingWarning(QStringLiteral("自動削除"), QStringLiteral("顧客マスター自動削除"));
            a[3].value = 0;
            Aids_CheckChange(s, 3);
        }
        break;
    default:
        break;
    }
}

QList<ini::ProfileKey> Aids_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    const auto v = [&](int box) { return QString::number(s.aid[size_t(box)].value != 0); };
    const auto k = [&](const QString& section, int index, const QString& value) {
        return ini::ProfileKey{section, key.value(index), value};
    };
    // The literal key indices must agree with kAidKeys, or a box would be saved under another key
    // than the one it is loaded from: box 8 uses 34 in both places. Box 12 has no entry here.
    return {k(sysinit::kPrivacy, 39, v(0)),
            k(sysinit::kPrivacy, 40, v(1)),
            k(sysinit::kPrivacy, 41, v(2)),
            k(sysinit::kPrivacy, 42, v(3)),
            k(sysinit::kPrivacy, 43, QString::number(s.idleYears)),
            k(sysinit::kPrivacy, 44, v(4)),
            k(sysinit::kPrivacy, 45, v(5)),
            k(sysinit::kPrivacy, 46, v(6)),
            k(sysinit::kPrivacy, 55, v(7)),
            k(sysinit::kOperation, 34, v(8)),
            k(sysinit::kOperation, 75, v(11)),
            k(sysinit::kOperation, 89, v(13)),
            k(sysinit::kMasters, sysinit::kPartsCodeDigits, QString::number(s.partsDigits)),
            k(sysinit::kMasters, sysinit::kPartsMstOrder, QString::number(s.partsOrder)),
            k(sysinit::kMasters, sysinit::kPartsMstTable, s.partsTable),
            k(sysinit::kMasters, sysinit::kWorkCodeDigits, QString::number(s.workDigits)),
            k(sysinit::kMasters, sysinit::kWorkMstOrder, QString::number(s.workOrder)),
            k(sysinit::kMasters, sysinit::kWorkMstTable, s.workTable),
            k(sysinit::kOperation, sysinit::kMasterLearning, v(9)),
            k(sysinit::kOperation, sysinit::kGuidePanel, v(10)),
            k(sysinit::kOperation, 94, v(14)),
            k(sysinit::kOperation, 95, v(15)),
            k(sysinit::kOperation, 96, v(16)),
            k(sysinit::kOperation, 97, v(17)),
            k(sysinit::kOperation, sysinit::kRecallUrl, s.recallUrl),
            k(sysinit::kOperation, 104, v(18))};
}

} // namespace lm::setup
