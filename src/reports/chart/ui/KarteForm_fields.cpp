/*
 * Serves the boxes imText1[14] to [19] through eventFilter, which turns Qt events into calls to
 * the focus, leave and key handlers by box index. Each code box, 15 or 18, sits between its name
 * (index - 1) and its address (index + 1), so one index finds the whole group. The code rules work
 * on a KarteCodeField copied from the widgets, and showCodeField writes the copy back.
 */
#include "reports/chart/ui/KarteForm.h"

#include "base/focus_passing.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "reports/chart/karte_flow.h"
#include "settings/sysinit_settings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

// The chart's editable name, code and address fields: their entry rules on focus, on leaving and on Enter,
// and the drag of the section choice by its title.

namespace lm::reports
{

void KarteForm::imText1_GotFocus(int index)
{
    ImText* t = imText1[size_t(index)];
    t->setText(t->text().trimmed());
    // The copy is taken after the trim, so the rules see the trimmed code.
    if (index == 15 || index == 18) {
        KarteCodeField f = codeField(index);
        KarteCode_Entered(f);
        showCodeField(f);
    }
    if (index == 16)
        t->setCursorPosition(int(t->text().size()));
}

void KarteForm::imText1_LostFocus(int index)
{
    if (index != 15 && index != 18)
        return;
    KarteCodeField f = codeField(index);
    // The fields are written back before the outcome is applied, so whatever applyOutcome does to
    // the screen starts from the new values.
    const ScreenOutcome<KarteControl> outcome = KarteCode_Left(f, settings::sysIni().CityCodeDigits());
    showCodeField(f);
    applyOutcome(outcome);
}

// The code field `index` with its name and address fields, as they show now.
KarteCodeField KarteForm::codeField(int index) const
{
    const ImText* code = imText1[size_t(index)];
    return {index,        imText1[size_t(index - 1)]->text(),
            code->text(), imText1[size_t(index + 1)]->text(),
            code->Tag(),  code->maxLength()};
}

// What the code field's rules left: the fields that changed show it (the address with the caret at its end).
void KarteForm::showCodeField(const KarteCodeField& f)
{
    ImText* code = imText1[size_t(f.index)];
    ImText* name = imText1[size_t(f.index - 1)];
    ImText* address = imText1[size_t(f.index + 1)];
    // The length limit goes first, because a Qt line edit cuts text that is longer than its
    // current limit.
    code->setMaxLength(f.maxLength);
    code->setText(f.code);
    code->setTag(f.tag);
    // Unchanged boxes are skipped, since setting the text again would move the caret and drop the
    // undo history.
    if (name->text() != f.name)
        name->setText(f.name);
    if (address->text() != f.address) {
        address->setText(f.address);
        address->setCursorPosition(int(address->text().size()));
    }
}

// True means the key is used up and eventFilter stops it; false lets it travel on, even after a
// lookup was started.
bool KarteForm::imText1_KeyDown(int index, int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (index == 16 && (enter || key == Qt::Key_Down)) {
        ImText* address = imText1[16];
        // Three states: empty starts no lookup, false calls GetMailNo with 0, true with 1. Down
        // always gives false, while Enter leaves the choice to Karte_AddressEnter.
        std::optional<bool> postalOnly;
        if (key == Qt::Key_Down) {
            postalOnly = false;
        } else {
            // The old tag is read before it is replaced, so Karte_AddressEnter can compare the
            // address with the one last entered.
            const QString tag = address->Tag();
            postalOnly = Karte_AddressEnter(address->text(), tag, imText1[15]->text().trimmed());
            if (address->text().trimmed() != tag)
                address->setTag(address->text().trimmed());
        }
        if (postalOnly)
            GetMailNo(*postalOnly ? 1 : 0, imText1[0], address, imText2[5]);
        return false;
    }
    if (index == 17 && enter && imText1[17]->text().trimmed().isEmpty()) {
        // Enter on an empty box 17 copies 14 to 17, 15 to 18 and 16 to 19, tags included so that
        // each copied text keeps its matching tag.
        for (int k = 0; k < 3; ++k) {
            imText1[size_t(17 + k)]->setText(imText1[size_t(14 + k)]->text());
            imText1[size_t(17 + k)]->setTag(imText1[size_t(14 + k)]->Tag());
        }
        imDate1[2]->setFocus();
        return true;
    }
    if (index == 19 && enter && imText1[19]->text().trimmed().isEmpty())
        imText1[19]->setText(imText1[16]->text());
    return false;
}

bool KarteForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SSPanel0) {
        auto* m = static_cast<QMouseEvent*>(event);
        // Press at (10, 5), move to (14, 5): the frame shifts 4 to the right. drag_ stays at the
        // pressed point, which suits a title that travels with its frame.
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton)
            drag_ = m->position().toPoint();
        else if (type == QEvent::MouseMove && (m->buttons() & Qt::LeftButton))
            SSFrame1[1]->move(SSFrame1[1]->pos() + m->position().toPoint() - drag_);
        return Screen::eventFilter(watched, event);
    }
    for (int i = 14; i <= 19; ++i) {
        if (watched != imText1[size_t(i)])
            continue;
        if (type == QEvent::FocusIn) {
            imText1_GotFocus(i);
        } else if (type == QEvent::FocusOut) {
            // Entering has no such test, so imText1_GotFocus can run twice with no
            // imText1_LostFocus between.
            if (!Focus_Passing(static_cast<QFocusEvent*>(event)->reason()))
                imText1_LostFocus(i);
        } else if (type == QEvent::KeyPress) {
            if (imText1_KeyDown(i, static_cast<QKeyEvent*>(event)->key()))
                return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::reports
