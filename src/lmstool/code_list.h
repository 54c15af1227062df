#pragma once
// The code-list service: the entries of a code-list kind (read only through the kind's declaration),
// the silent lookup of a code's name, and the selection operations that open the code-list dialog and
// leave the chosen entry in the shared selection values.

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm
{

struct CodeEntry {
    QString codeText; // the code followed by its three-digit number
    QString name;
};

// The shared results of the selection operations (read by the caller right after a true result).
struct CodeSelection {
    QString SelKind;
    QVariant SelCode; // text for 支局名 and the M目視 tables, else a number
    int SelNo = 0;
    QString SelName;
    QString SelText2;
    void reset() { *this = CodeSelection{}; }
};
CodeSelection& codeSelection();

// Width of the work code in the M目視 tables (SYSINIT.ini [ﾏｽﾀｰ関係] 作業ｺｰﾄﾞ桁数).
int CodeList_WorkCodeDigits();

// Every entry of a kind in list order (by priority unless noPriority); empty for an unknown kind or
// a missing table.
QVector<CodeEntry> CodeList_Entries(const QString& kind, bool noPriority = false);
// The entry of a code of a kind, without any dialog or message; nothing when not found.
std::optional<CodeEntry> CodeList_Entry(const QString& kind, const QVariant& code);
// The name of a code of a kind, without any dialog or message; nothing when not found.
std::optional<QString> CodeList_Name(const QString& kind, const QVariant& code);
// The class of a body shape (M車体形状.種類: 0 none, 1 trailer, 2 two-wheeler, 3 second row), without
// any dialog or message; nothing when the shape code is not in the list.
std::optional<int> BodyKind_Lookup(int shapeCode);

// The entry a name typed into a code field names: the entry of that name, compared without surrounding
// blanks and without regard to the width of kana, digits and letters; nothing when no entry has it.
std::optional<CodeEntry> CodeList_EntryNamed(const QString& kind, const QString& typed);

// Cuts the code and the number from an entry's code text (see CodeSelection). Throws VbError when the
// number part is not numeric.
void CodeText_Cut(const QString& kind, const QString& codeText, int workCodeDigits, QVariant& code,
                  int& number);

// The address-code fields (imText1 15 and 18): on leave (mode 0) the digits take dashes by their count
// (1-5 digits padded to five, 8, 9, 11 or 12 digits split), any other count empties the text; on entry
// (mode 1) the dashes go. maxLength is the field's new limit (14 on leave, 12 on entry).
struct CodeFormResult {
    QString text;   // the field's new text
    int maxLength;  // the field's new limit, 0 when unchanged
    QString result; // the text without dashes
};
CodeFormResult CodeFormConv_Text(const QString& text, int index, int convMode);

// The field a code list opens for, without its widget: its text, and how it takes the chosen entry (the
// entry's code text as its tag, the name as its text; both empty to clear it).
struct CodeFieldAccess {
    QString text;
    std::function<void(const QString& codeText, const QString& name)> take;
};
// A code list as it opens: its kind, its caption (empty for a list not placed beside a field), the
// current code and the entries offered.
struct CodeListOpening {
    QString kind;
    QString caption;
    QString currentCode;
    QVector<CodeEntry> entries;
    // Where a positioned list opens, in twips of the screen (0, 0 for a list the dialog places itself).
    int left = 0;
    int top = 0;
};
// Answers the code lists in place of the dialog (unattended runs): the entry taken, or nothing for a
// cancelled list.
using CodeListAnswerer = std::function<std::optional<CodeEntry>(const CodeListOpening&)>;

// What the code-list dialog is given: the opening and what only the dialog reads (the typed text of a
// visual-check field, whether the field has text, the equipment filters, priority order off).
struct CodeListRequest {
    CodeListOpening opening;
    bool positioned = false; // at opening.left/top with the caption
    QString initialText;
    bool fieldHasText = false;
    std::array<int, 6> filters{0, 0, 0, 0, 9, 0};
    int noPriority = 0;
};
// The dialog the code lists open through (as messages go through the prompter).
using CodeListOpener = std::function<std::optional<CodeEntry>(const CodeListRequest&)>;

// How the code lists reach the clerk: the dialog, filled by the program's wiring beside the main window's
// (CodeListDialog_Open), and handed to every screen with the main window's ports; a screen hands its own
// to the flows that open a list. An answerer answers in place of the dialog (unattended runs); without
// either a list takes nothing.
struct CodeListPorts {
    CodeListOpener open;
    CodeListAnswerer answer;
    // Told once the clerk took an entry from an opened list (the dialog, or the answerer in its place): what
    // the list filled is the clerk's entry, as a typed one is. Neither a cancelled list nor a field the
    // program clears without opening one tells it. A screen's host ports carry its own (Screen::setHost).
    std::function<void()> chosen;
};

// Opens the code list for a field (nullptr: a list without a field); the field takes the chosen entry
// before the shared selection values do. An empty car name or body shape without caption is cleared
// without a dialog. True when an entry was taken (or the field cleared). The widget form is
// CodeField_Select (lmstool/ui/code_field.h).
bool CodeList_SelectFor(const CodeListPorts& lists, int left, int top, const QString& caption,
                        const QString& kind, const QVariant& code, const CodeFieldAccess* field,
                        const QVector<QVariant>& filters = {});
// Opens the code list for a field kept as plain values: its text and its tag (the code text), which take the
// chosen entry as CodeList_SelectFor's field does.
bool CodeList_SelectText(const CodeListPorts& lists, int left, int top, const QString& caption,
                         const QString& kind, const QVariant& code, QString& text, QString& tag);
// Opens the code list without a field.
bool CodeList_Show(const CodeListPorts& lists, const QString& kind, const QVariant& code,
                   const QString& name);

} // namespace lm
