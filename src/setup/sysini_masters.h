#pragma once
// Page 1 of 動作環境 (動作設定-2): which car-model masters the car-model search uses and which car names,
// body shapes and branches the selection lists offer. Each of the four inner tabs pairs a list of what
// exists (left) with the chosen names (right); the buttons move names across or take them off. The
// registration stores the four choices in [ﾏｽﾀｰ関係], makes the address databases that are missing, and
// refreshes the copy of MESINIT.ini that the eco-diagnosis exchange reads.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <QList>
#include <functional>

namespace lm::setup
{

// A list kept in one settings value: each entry followed by ":"; text after the last ":" is no entry.
QStringList ColonList_Split(const QString& value);
QString ColonList_Join(const QStringList& entries);

// The car-model masters of a database folder (車種\*.mdb), named up to the first "."; the wheelbase
// tables and the template 新規用 are left out.
QStringList CarModel_Names(const QString& dataBaseDir);

// The page from the settings in memory and the masters of `DataBaseDir`. False when 各種マスター.mdb
// could not be read (reported).
bool Masters_Fill(SysIniSnapshot& s);

// The four buttons on the lists of the current inner tab: 0 追加 (the selected entries of the left list),
// 1 全追加, 2 削除 (the selected entries of the right list), 3 全削除. A name the right list holds is
// never added twice.
void Masters_Command(SysIniSnapshot& s, int index, const QList<int>& selected);
// The inner tab shown: the notice of the screen's warning panel follows it.
void Masters_TabChange(SysIniSnapshot& s, int tab);

// Registration step 5: the five keys of [ﾏｽﾀｰ関係] (使用住所DB always empty).
QList<ini::ProfileKey> Masters_Keys(const SysIniSnapshot& s);

// The address databases of the ten regions in 住所 under `dataBaseDir` (with the newer code set also the
// "新" ones): a missing one is copied from its template (新規.mdb, 新新規.mdb), or made with the address
// tables when the template is missing. An existing database is never touched. Returns the files that
// could not be made.
QStringList AddressDb_Make(const QString& dataBaseDir, int cityCodeDigits);

// Registration step 12, first part: MESINIT.ini of the data folder copied over the eco-diagnosis
// exchange's copy. False (reported) when the copy failed.
bool MesInit_EcoCopy(const QString& from, const QString& toFolder);

} // namespace lm::setup
