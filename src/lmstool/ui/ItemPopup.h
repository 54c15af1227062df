#pragma once
// The item panel beside the record sheet's style picture: it offers the marks of the sheet's input mode as
// buttons and, when the user picks one while items are selected, tells the sheet the mark's text and code.
// Which items are selected the sheet says with a list of label indexes ("5:12:"). It floats over its owner,
// or, docked, stands as a row of its screen's own, laid out with the screen's other controls, so that it
// covers no part of the picture and the screen shows it whole in its window; a docked panel hidden keeps its
// room, so that nothing around it moves.

#include <QFont>
#include <QString>
#include <QVector>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace lm
{

class ItemPopup : public QWidget
{
    Q_OBJECT
public:
    explicit ItemPopup(QWidget* owner = nullptr);
    enum class Docked { InRow };
    // A panel of the screen's own: its hint and its marks in one row.
    ItemPopup(QWidget* screen, Docked);

    // The marks offered: a list of code and text pairs, each text `textWidth` characters long; a text that
    // comes twice is offered once. `corner` is where the panel's lower-right corner goes (global pixels),
    // moved as little as needed to keep the whole panel inside `bounds` (the main window on the screen).
    void Popup_Setup(const QString& markList, int textWidth, const QPoint& corner, const QRect& bounds);
    // The marks of a docked panel.
    void Popup_SetupDocked(const QString& markList, int textWidth);
    // The top-left corner of a panel of `size` whose lower-right corner wants to be at `corner`, kept inside
    // `bounds` (its left and top edges win when the panel is larger than the bounds).
    static QPoint Popup_Fit(const QSize& size, const QPoint& corner, const QRect& bounds);
    void Popup_Show();
    void Popup_Hide();
    // The selected label indexes, each followed by ":"; empty forgets the selection.
    void Popup_Select(const QString& selection);
    const QString& selection() const { return selection_; }

    struct Mark {
        QString code;
        QString text;
    };
    const QVector<Mark>& marks() const { return marks_; }
    // Picks the mark of that text, as a click on its button does.
    void choose(const QString& text);
    // The font the mark buttons use (the screen font with the marks' glyphs).
    void setMarkFont(const QFont& font);

Q_SIGNALS:
    // A mark was picked for the selected items.
    void markChosen(const QString& text, const QString& code);

private:
    void rebuild();
    void takeMarks(const QString& markList, int textWidth);
    bool docked_ = false;
    QVector<Mark> marks_;
    QString selection_;
    QGridLayout* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    QVector<QPushButton*> buttons_;
    QFont markFont_;
};

} // namespace lm
