#include "controls/cp932_entry.h"

#include "controls/refusal_note.h"

#include "base/text_helpers.h"

#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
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
        const std::optional<EntryFit> fit = Entry_FitPut(held_, input, holds, pos);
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
                                     const std::function<bool(const QString&)>& holds, int caret)
{
    // What was put in lies between the head and the tail the two texts share, and ends at the caret.
    const qsizetype end = caret >= 0 && caret <= after.size() ? caret : -1;
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && (end < 0 || head < end) &&
           before.at(head) == after.at(head))
        ++head;
    qsizetype most = std::min(before.size() - head, after.size() - head);
    if (end >= 0)
        most = std::min(most, after.size() - end);
    qsizetype tail = 0;
    while (tail < most && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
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

namespace
{

// A plain line edit cuts what passes its length without a word; this says it, before the box cuts.
class LengthCutWatch final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QLineEdit*>(receiver);
        // Only a plain box: the program's own controls (ImText and the rest) hold and say their lengths.
        if (!box || box->metaObject() != &QLineEdit::staticMetaObject || box->isReadOnly() ||
            box->maxLength() >= 32767 || !box->hasFocus())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QString put;
        if (key->matches(QKeySequence::Paste))
            put = QApplication::clipboard()->text().split(u'\n').value(0);
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            put = key->text();
        if (put.isEmpty())
            return false;
        int caret = 0;
        const qsizetype over = Entry_TextWithPut(box, put, caret).size() - box->maxLength();
        if (over <= 0)
            return false;
        if (over >= put.size())
            Entry_SayRefused(box, Entry_FullText());
        else
            Entry_SayCut(box, int(over),
                         QStringLiteral("この欄(%1まで)").arg(Text_RoomWords(box->maxLength(), 0)));
        return false;
    }
};

} // namespace

void Entry_WatchLengthCuts(QApplication& app)
{
    app.installEventFilter(new LengthCutWatch(&app));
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

void PlainEntry_LimitLines(QPlainTextEdit* box, std::function<QString(const QString&)> lineHead, int lines,
                           std::function<QString()> most)
{
    QPointer<QPlainTextEdit> guarded(box);
    const auto lineHolds = [lineHead](const QString& line) { return lineHead(line) == line; };
    const auto holds = [lineHolds, lines](const QString& text) {
        const QStringList all = text.split(u'\n');
        return (lines <= 0 || all.size() <= lines) && std::all_of(all.begin(), all.end(), lineHolds);
    };
    // What was put in is cut, the text around it left as it was: each line put in to the head its line
    // holds with the text before and after it on that line, and the lines put in past the count dropped.
    const auto cut = [guarded, lineHolds, holds, lines, most](const QTextCursor& edit) {
        if (!guarded)
            return;
        const QString text = guarded->toPlainText();
        if (holds(text))
            return;
        // Where what was put in stands now (the document moved it with the edits made since).
        const int from = edit.selectionStart();
        const int added = std::min(edit.selectionEnd(), int(text.size())) - from;
        if (from < 0 || added <= 0)
            return;
        const QString before = text.left(from), put = text.mid(from, added), after = text.mid(from + added);
        const QString lead = before.mid(before.lastIndexOf(u'\n') + 1);
        const QString tail = after.left(after.contains(u'\n') ? after.indexOf(u'\n') : after.size());
        QStringList kept = put.split(u'\n');
        const auto fitLine = [&](int i) {
            const QString head = i == 0 ? lead : QString();
            const QString rest = i == kept.size() - 1 ? tail : QString();
            qsizetype n = kept[i].size();
            while (n > 0 && !lineHolds(head + kept[i].left(n) + rest))
                --n;
            while (n > 0 && kept[i].at(n - 1).isHighSurrogate())
                --n;
            kept[i] = kept[i].left(n);
        };
        for (int i = 0; i < kept.size(); ++i)
            fitLine(i);
        const int others = int(before.count(u'\n') + after.count(u'\n'));
        if (lines > 0 && kept.size() > 1 && others + kept.size() > lines) {
            kept = kept.mid(0, std::max(1, lines - others));
            fitLine(int(kept.size()) - 1); // the last line kept meets the text after it
        }
        const QString fit = kept.join(u'\n');
        if (fit == put)
            return;
        QTextCursor c(guarded->document());
        c.setPosition(from);
        c.setPosition(from + added, QTextCursor::KeepAnchor);
        c.insertText(fit);
        guarded->setTextCursor(c);
        Entry_SayCut(guarded, int(put.size() - fit.size()), most());
    };
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [guarded, holds, cut](int from, int, int added) {
                         if (!guarded || !guarded->hasFocus() || added <= 0 || holds(guarded->toPlainText()))
                             return;
                         // Cut once the edit is through (a paste's editor still works on the text here),
                         // where what was put in stands then: the cursor follows later edits, and what is
                         // typed after it is no part of it.
                         QTextCursor edit(guarded->document());
                         const int end = guarded->document()->characterCount() - 1;
                         edit.setPosition(std::min(from, end));
                         edit.setPosition(std::min(from + added, end), QTextCursor::KeepAnchor);
                         edit.setKeepPositionOnInsert(true);
                         QTimer::singleShot(0, guarded, [cut, edit] { cut(edit); });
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
