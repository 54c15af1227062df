#pragma once
// The estimate settings of SYSINIT.ini [概算見積] as the settings screen edits and saves them, and the list
// "概算見積各種設定内容" of the five item masters, 18 rows of each master a page.

#include "estimates/est_masters.h"
#include "platform/ini/ini_file.h"

#include <QDate>
#include <QString>
#include <array>

namespace lm::estimates
{

// The boxes of the settings page.
struct EstSettingsEntry {
    int taxSel = 0;       // 0 総額表示 (tax included), 1 消費税表示 (tax apart)
    int taxRate = 5;      // whole percent
    qint64 currentNo = 1; // 現在の見積書No.
    int digits = 7;       // 最大桁数
    bool noLeadingZeros = false;
    QString companyText; // the business-name lines, CR LF between them
};
// The boxes as the screen fills them from the settings: a display mode other than 0 is tax apart; four
// company lines, "NotFound" ones empty, each followed by CR LF.
EstSettingsEntry EstSettings_FromIni();
// The company lines of the text: the first four, the rest dropped.
QStringList EstSettings_CompanyLines(const QString& text);
// SYSINIT.ini of the data folder, which keeps [概算見積].
QString EstSettings_File();
// The keys of [概算見積] the settings page writes.
QList<ini::ProfileKey> EstSettings_Keys(const EstSettingsEntry& e);
// What the page shows once filled with `e`: the baseline of its registration, taken from the file now.
ini::Baseline EstSettings_Shown(const EstSettingsEntry& e);
// Saves the settings in one write of SYSINIT.ini and reads them back; with the page's baseline only the
// keys it changed since it was filled (the estimate number that other workstations advance meanwhile stays
// theirs unless the clerk changed it). Messages: the current number above the largest the counter can hold;
// a failed write (naming SYSINIT.ini, the file unchanged); a text the file cannot hold or a key another
// workstation changed meanwhile; or "設定値を登録しました。". True when saved.
bool EstSettings_Save(const EstSettingsEntry& e, ini::Baseline* opened = nullptr);

// ---- the settings list

inline constexpr int kSetListRows = 18;

struct EstSetList {
    std::array<QVector<EstMasterRow>, kMasterKinds> rows; // of the five masters, taken when the preview opens
    int pageCount = 1;
};
// Pages: the largest master's rows / 18 rounded up, at least 1.
int EstSetList_PageCount(const std::array<int, kMasterKinds>& counts);
// Reads the five masters. Throws DbError.
EstSetList EstSetList_Read();
// The rows of master `kind` on page `page` (from 1).
QVector<EstMasterRow> EstSetList_PageRows(const EstSetList& list, int kind, int page);
// Draws page `page` on the print target and ends its document; true for the last page.
bool EstSet_PrintPage(const EstSetList& list, int page, const QDate& today);

} // namespace lm::estimates
