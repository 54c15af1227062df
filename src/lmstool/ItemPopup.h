#pragma once
// The item panel that floats beside the record sheet's style picture: it offers the marks of the sheet's
// input mode as buttons and, when the user picks one while items are selected, tells the sheet the mark's
// text and code. Which items are selected the sheet says with a list of label indexes ("5:12:").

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

    // The marks offered: a list of code and text pairs, each text `textWidth` characters long; a text that
    // comes twice is offered once. `place` is where the panel's top-left corner goes (global pixels).
    void Popup_Setup(const QString& markList, int textWidth, const QPoint& place);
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
    QVector<Mark> marks_;
    QString selection_;
    QGridLayout* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    QVector<QPushButton*> buttons_;
    QFont markFont_;
};

} // namespace lm
