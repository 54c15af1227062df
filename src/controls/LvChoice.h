#pragma once
// Choice control: its items are lines of "code;caption". One item makes a check box whose value is "1"
// when ticked and "0" when not; several make an option group whose value is the chosen item's code ("" when
// none is chosen), or, in the tick-list style, tick boxes numbered 1, 2, 4 ... whose value is the sum of the
// ticked items' codes ("0" when none). Change fires whenever the value changes, by a click or by the
// program's assignment.

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace lm
{

class LvChoice : public QWidget
{
    Q_OBJECT
public:
    explicit LvChoice(QWidget* parent = nullptr);

    // Items, one per line (CR LF or LF separated), each "code;caption".
    QString contents() const { return contents_; }
    void setContents(const QString& contents);
    int itemCount() const { return int(codes_.size()); }
    // The tick-list style (set before the contents).
    bool TickList() const { return tickList_; }
    void setTickList(bool tickList) { tickList_ = tickList; }

    QString Value() const;
    // The code of an item (a check box: "1" or "0"); another text chooses nothing.
    void setValue(const QString& value);
    // The chosen item's place in the list, -1 for none (a check box: 0 ticked, -1 not).
    int ListIndex() const;
    void setListIndex(int index);

    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // What the forms call for every instance when they unload; nothing is held that needs releasing.
    void Release() {}

    QAbstractButton* button(int index) const;

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();

private:
    void changed();

    QString contents_;
    QStringList codes_;
    QButtonGroup* group_;
    QString tag_;
    QString last_;
    bool tickList_ = false;
};

} // namespace lm
