#include "controls/cp932_entry.h"

#include "controls/refusal_note.h"

#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"

#include <algorithm>
#include <memory>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QValidator>

namespace lm
{

namespace
{

class Cp932Validator : public QValidator
{
public:
    Cp932Validator(QLineEdit* box, int maxChars) : QValidator(box), box_(box), maxChars_(maxChars)
    {
        held_ = box->text();
        QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    }
    State validate(QString& input, int& pos) const override
    {
        // The characters whose bytes read back as others are shown as the file will hold them.
        input = cp932::heldForm(input);
        if (!Cp932_Holds(input)) {
            Entry_SayRefused(box_, Cp932_RefusalText());
            return Invalid;
        }
        const auto holds = [this](const QString& text) { return maxChars_ <= 0 || text.size() <= maxChars_; };
        if (holds(input))
            return Acceptable;
        const std::optional<EntryFit> fit = Entry_FitPut(held_, input, holds);
        if (!fit) {
            Entry_SayRefused(box_, Entry_FullText());
            return Invalid;
        }
        RefusalNote_Hide(box_);
        input = fit->text;
        pos = fit->pos;
        Entry_SayCut(box_, fit->cut, QStringLiteral("この欄(%1文字まで印字)").arg(maxChars_));
        return Acceptable;
    }

private:
    QLineEdit* box_;
    int maxChars_;
    QString held_;
};

} // namespace

bool Cp932_Holds(const QString& text)
{
    return cp932::unencodable(text).isEmpty();
}

QString Cp932_RefusalText()
{
    return QStringLiteral("この文字は書類やファイルに書けないため入りません｡");
}

QString Entry_FullText()
{
    return QStringLiteral("この欄はいっぱいです｡");
}

std::optional<EntryFit> Entry_FitPut(const QString& before, const QString& after,
                                     const std::function<bool(const QString&)>& holds)
{
    // What was put in lies between the head and the tail the two texts share.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QString put = after.mid(head, after.size() - head - tail);
    const QString front = before.left(head), back = before.mid(before.size() - tail);
    qsizetype n = put.size();
    while (n > 0 && !holds(front + put.left(n) + back))
        --n;
    while (n > 0 && put.at(n - 1).isHighSurrogate())
        --n;
    if (n == 0 || !holds(front + put.left(n) + back))
        return std::nullopt;
    return EntryFit{front + put.left(n) + back, int(head + n), int(put.size() - n)};
}

void Entry_SayCut(QWidget* box, int cut, const QString& room)
{
    const QString notice = QStringLiteral("入力した文字のうち後ろの%1文字は").arg(cut) + room +
                           QStringLiteral("に入りきらないため切りました｡");
    box->setToolTip(notice);
    Entry_SayInStatus(box, notice);
}

void Cp932Entry_Guard(QLineEdit* box, int maxChars)
{
    box->setValidator(new Cp932Validator(box, maxChars));
}

void Cp932Entry_Guard(QPlainTextEdit* box)
{
    QPointer<QPlainTextEdit> guarded(box);
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [guarded](int from, int, int added) {
                         // Only what the clerk puts in (the box has the focus); the program's assignments
                         // stand.
                         if (!guarded || !guarded->hasFocus() || added <= 0)
                             return;
                         QTextCursor c(guarded->document());
                         c.setPosition(from);
                         c.setPosition(from + added, QTextCursor::KeepAnchor);
                         // What was put in, as the file will hold it; a line break of the box is a
                         // paragraph separator in the selection, no character of the text.
                         const QString selected = c.selectedText();
                         const QString typed = cp932::heldForm(selected);
                         QString kept;
                         bool dropped = false;
                         for (qsizetype i = 0; i < typed.size(); ++i) {
                             const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size();
                             const QString ch = typed.mid(i, pair ? 2 : 1);
                             if (ch == QChar(QChar::ParagraphSeparator))
                                 kept += QStringLiteral("\n");
                             else if (Cp932_Holds(ch))
                                 kept += ch;
                             else
                                 dropped = true;
                             if (pair)
                                 ++i;
                         }
                         if (!dropped && typed == selected)
                             return;
                         if (dropped)
                             prompter().beep(0);
                         // Put in once the edit is through, where what was put in stands then (the
                         // cursor follows the edits made before).
                         c.setKeepPositionOnInsert(true); // what is typed after it is no part of it
                         QTimer::singleShot(0, guarded, [guarded, c, selected, kept]() mutable {
                             if (!guarded || c.selectedText() != selected)
                                 return;
                             c.setKeepPositionOnInsert(false);
                             c.insertText(kept);
                         });
                     });
}

void PlainEntry_Limit(QPlainTextEdit* box, std::function<bool(const QString&)> holds,
                      std::function<QString()> most)
{
    QPointer<QPlainTextEdit> guarded(box);
    // What was put in keeps the head that fits, the text around it as it was. The cut waits until the edit
    // is through: a paste's editor still works on the inserted text while the document tells of it, and a
    // text taken out from under it there leaves it on a block that is gone.
    const auto cut = [guarded, holds, most](int from, int added) {
        if (!guarded)
            return;
        const QString text = guarded->toPlainText();
        if (holds(text) || from < 0 || from > text.size())
            return;
        // The document counts a replaced text's closing block separator with what was added.
        added = std::min(added, int(text.size()) - from);
        const QString before = text.left(from), put = text.mid(from, added), after = text.mid(from + added);
        qsizetype n = put.size();
        while (n > 0 && !holds(before + put.left(n) + after))
            --n;
        while (n > 0 && put.at(n - 1).isHighSurrogate())
            --n;
        QTextCursor c(guarded->document());
        c.setPosition(from + int(n));
        c.setPosition(from + added, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        Entry_SayCut(guarded, int(put.size() - n), most());
    };
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [guarded, holds, cut](int from, int, int added) {
                         if (!guarded || !guarded->hasFocus() || added <= 0 || holds(guarded->toPlainText()))
                             return;
                         QTimer::singleShot(0, guarded, [cut, from, added] { cut(from, added); });
                     });
}

void PlainEntry_AfterEdit(QObject* context, QPlainTextEdit* box, std::function<void()> then)
{
    QPointer<QPlainTextEdit> guarded(box);
    auto pending = std::make_shared<bool>(false);
    QObject::connect(box, &QPlainTextEdit::textChanged, context, [guarded, context, pending, then] {
        if (!guarded)
            return;
        if (!guarded->hasFocus()) {
            then();
            return;
        }
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, context, [guarded, pending, then] {
            *pending = false;
            if (guarded)
                then();
        });
    });
}

} // namespace lm
