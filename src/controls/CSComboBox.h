#pragma once
// Combo box of the screens: an editable or drop-down list with a Tag text (the codes of its items as a
// colon list, or any text the form keeps). Change fires whenever its text really changes, by a choice,
// by typing or by the program's assignment.
//
// An entry may hold several columns separated by ";" ("1;12;12ヶ月"). Each column has a width in
// characters; a column of width 0 is hidden, so a code can stay invisible behind the shown text. The box
// shows the first visible column of its chosen entry; the open list shows every visible column at its
// width. Without column widths an entry is one column and shows whole. The code value of a box is the
// first column of its chosen entry (the text before the first ";").

#include <QComboBox>
#include <QVector>

namespace lm
{

class CSComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CSComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    // Chooses the entry whose first column (its code) equals the text, else the entry shown as the
    // text; an editable box takes any text, another one chooses nothing.
    void setText(const QString& text);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The widths of the columns in characters (0 hides one); entries added before show anew.
    void setColumnWidths(const QVector<int>& widths);
    QVector<int> columnWidths() const { return widths_; }
    // Adds an entry given as its columns joined by ";".
    void addEntry(const QString& entry);
    void addEntries(const QStringList& entries);
    // The whole entry at an index (its columns joined by ";"); empty for no such entry.
    QString entry(int index) const;
    // A column of the entry at an index; empty when the entry has fewer columns.
    QString column(int index, int column) const;
    // A column of the chosen entry; empty when none is chosen.
    QString value(int column) const { return this->column(currentIndex(), column); }
    // The code of the chosen entry (its first column); empty when none is chosen.
    QString codeValue() const { return value(0); }
    // Chooses the first entry whose code is `code`; no entry is chosen when none has it.
    void setCodeValue(const QString& code);
    // The index of the first entry whose code is `code`, -1 when none has it.
    int findCode(const QString& code) const;

    // Whether the list drops down when the box is entered while its text is empty.
    bool OpenOnEntry() const { return openOnEntry_; }
    void setOpenOnEntry(bool open) { openOnEntry_ = open; }

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString shownText(const QString& entry) const;
    void textMayHaveChanged();
    QString tag_;
    QString last_;
    QVector<int> widths_;
    bool openOnEntry_ = false;
};

} // namespace lm
