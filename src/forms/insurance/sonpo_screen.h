#pragma once
// The insurance-master screen's values and rules: the settings it reads, its snapshot of the three tabs
// (premium tables, base locations and fees, insurers) with their pick lists, the first activation, the
// tab switch, Esc, and one plain function per command and field event of each tab, each leaving in the
// snapshot what the widget shows next and where the focus goes.

#include "base/screen_outcome.h"
#include "forms/insurance/base_locations.h"
#include "forms/insurance/insurer_editor.h"
#include "forms/insurance/premium_editor.h"
#include "platform/ini/ini_file.h"

#include <QPair>
#include <QVector>

namespace lm::forms
{

struct SonpoSettings {
    int formMode = 0;
    int jibaiPaper = 0, jibaiPaperJa = 0; // 自賠責保険用紙, (JA併用)
    bool eJibaiLink = false;              // eJIBAI連携
    bool jaMode() const { return jibaiPaper == 1 || jibaiPaperJa == 1; }
};
// The settings the screen works with, opened on the tab of `formMode` (0 to 2).
SonpoSettings SonpoSettings_Load(int formMode);
// The caption of tab 1 in the JA modes.
QString BaseTab_Caption(const SonpoSettings& set);

using CodeRows = QVector<QPair<QString, QString>>; // (名称, コード)

// Where the focus goes after an event.
struct SonpoFocus {
    enum Kind {
        None,
        PremiumName,   // imText1(0)
        PremiumCode,   // imText1(1)
        PremiumAmount, // ImNumber1(0)
        CodeList,      // TDBGrid1(1)
        BaseField,     // imText2(index)
        BaseFee,       // imNumber2(index)
        PickList,      // TDBGrid2
        InsurerField,  // ImText3(index)
        EJibaiList,    // TDBGrid3(1)
    };
    Kind kind = None;
    int index = 0;
};

struct PremiumTab {
    QVector<int> tableItems{0, 1}; // the items Combo1 offers (an item whose table is in use is dropped)
    int table = 0;                 // Combo1's index
    int kind = 0;                  // Combo2's index = 離島識別
    int lastTable = -1, lastKind = -1;
    QVector<PremiumRow> rows; // the list, in name order
    int current = -1;         // the list's current row
    PremiumRow edit;          // imText1(0), ImNumber1(0)-(6), imText1(1)
    std::optional<QDate> revision;
    QString note, dateSuffix, count, caption;
    bool codeListOpen = false;
    CodeRows codes; // 損保車種
    int codeRow = -1;
    int tableItem() const { return table >= 0 && table < tableItems.size() ? tableItems[table] : -1; }
};

struct BaseTab {
    BaseRows rows;
    std::optional<double> fee, transferFee;
    bool pickOpen = false;
    int pickRow = 0;
    int pickField = 0; // the name field that opened the list
    QVector<BaseLocationEntry> table;
    QString pickCaption;
    std::array<bool, 3> pickColumns{true, true, true};
    // What 登録 would have written when the tab was filled, with the file's values then: only what the
    // tab changed since is written.
    ini::Baseline shown;
};

struct InsurerTab {
    InsurerFields fields;
    QVector<InsurerListRow> rows;
    int current = -1;
    QString count;
    bool listOpen = false;
    CodeRows ejRows; // 損保会社
    int ejCurrent = -1;
};

struct SonpoSnap {
    int tab = 0;
    bool firstActivate = true;
    bool iniChanged = false;
    PremiumTab p;
    BaseTab b;
    InsurerTab i;
    SonpoFocus focus;
};

// The first activation: the code lists, the premium table of the mainland, the base locations (with
// the repair of missing code keys) and fees, the insurers, then the tab of the caller's mode. A database
// failure is reported and ends the set-up; the screen stays with what was filled. A premium table that
// cannot be opened for another reason closes it.
ScreenOutcome<> Sonpo_Open(SonpoSnap& s, const SonpoSettings& set);
// Showing a tab closes the pick lists of the others.
void Sonpo_Tab(SonpoSnap& s, int tab);
// Esc: the open code list or e-JIBAI list closes; else the screen closes unless the pick list is open
// (the screen asks before it drops what was typed).
ScreenOutcome<> Sonpo_Escape(SonpoSnap& s, const SonpoSettings& set);

// Tab 0.
// Each closes the screen when the premium table cannot be opened (a table in use is dropped from the list).
ScreenOutcome<> PremiumTable_Choose(SonpoSnap& s, int index); // Combo1_Click
ScreenOutcome<> IslandKind_Choose(SonpoSnap& s, int index);   // Combo2_Click
void PremiumRow_Choose(SonpoSnap& s, int row);                // the list's row change
void PremiumCodeList_Open(SonpoSnap& s);
// SSCommand1 0 clear, 1 登録, 2 削除, 5 期間設定 (with the date field's value), 6 期間解除, 7 設定, 8 中断.
void Premium_Command(SonpoSnap& s, int index, const std::optional<QDate>& date = std::nullopt);

// Tab 1.
void BasePick_Open(SonpoSnap& s, int field);
// SSCommand2 0 clear, 1 登録, 5 設定 (the chosen table rows in the order chosen), 6 中断.
void Base_Command(SonpoSnap& s, const SonpoSettings& set, int index, const QList<int>& chosen = {});

// Tab 2.
void InsurerRow_Choose(SonpoSnap& s, int row);
void InsurerEJibai_Open(SonpoSnap& s);
// SSCommand3 0 clear, 1 登録, 2 削除, 3 検索, 5 設定, 6 中断.
void Insurer_Command(SonpoSnap& s, int index);

// True when a tab holds what its 登録 has not stored: a class or insurer whose fields differ from the row
// they show (fields emptied for a new one hold nothing), or base locations and fees other than those the
// tab was filled with or last registered.
bool Sonpo_Unsaved(const SonpoSnap& s);

// Closing: the in-memory settings reloaded when the screen wrote SYSINIT.ini.
void Sonpo_Close(SonpoSnap& s);

} // namespace lm::forms
