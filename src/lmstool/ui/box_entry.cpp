#include "lmstool/ui/box_entry.h"

#include "base/text_helpers.h"
#include "controls/ImText.h"
#include "controls/cp932_entry.h"
#include "controls/refusal_note.h"
#include "platform/codepage/codepage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace lm
{

namespace
{

class BoxValidator : public QValidator
{
public:
    BoxValidator(QLineEdit* box, print::Box which) : QValidator(box), box_(box), which_(which)
    {
        held_ = box->text();
        // The last text the box took, typed or set by the program.
        QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    }
    State validate(QString& input, int& pos) const override
    {
        // Only what the clerk puts in (the box has the focus): a text the program sets, a stored name
        // longer than the box among them, stands.
        if (!box_->hasFocus())
            return Acceptable;
        // What the documents and the files cannot hold is refused first, whatever the box's length.
        input = cp932::heldForm(input);
        if (!Cp932_Holds(input)) {
            Entry_SayRefused(box_, Cp932_RefusalText());
            return Invalid;
        }
        if (print::Box_Holds(which_, input)) {
            // An edit taken puts away what the box said of the one it refused.
            if (input != held_)
                RefusalNote_Hide(box_);
            return Acceptable;
        }
        const auto holds = [this](const QString& text) { return print::Box_Holds(which_, text); };
        const std::optional<EntryFit> fit = Entry_FitPut(held_, input, holds, pos);
        if (!fit) {
            // Nothing of what was put in fits (a key at a full box); taking something out of a longer
            // stored name is no putting in.
            if (input.size() <= held_.size())
                return Acceptable;
            Entry_SayRefused(box_, Entry_FullText());
            return Invalid;
        }
        Entry_SayCut(box_, fit->cut, QStringLiteral("この欄(%1まで印字)").arg(print::Box_Room(which_)));
        input = fit->text;
        pos = fit->pos;
        return Acceptable;
    }

private:
    QLineEdit* box_;
    print::Box which_;
    QString held_;
};

} // namespace

void BoxEntry_Take(ImText* box, print::Box which)
{
    box->setMaxLength(print::Box_LimitBytes(which));
    box->setMaxChars(print::Box_Limit(which).chars);
}

void BoxEntry_TakeLine(QLineEdit* box, print::Box which)
{
    box->setValidator(new BoxValidator(box, which));
}

void BoxEntry_TakeLines(QPlainTextEdit* box, print::Box which)
{
    PlainEntry_LimitLines(
        box, [which](const QString& line) { return print::Box_Head(which, line); },
        print::Box_Limit(which).lines,
        [which] {
            return QStringLiteral("この欄(") + print::Box_LinesRoom(which) + QStringLiteral("まで印字)");
        });
}

} // namespace lm
