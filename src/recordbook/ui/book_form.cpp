/*
 * Runs the window life shared by the print screens: showing leads to Form_Activate, the preview's
 * print button leads back to SSCommand1_Click(0), and closing goes through closeScreen.
 * makePreview has to run before showPreview, which uses the preview without a null test.
 */
#include "recordbook/ui/book_form.h"

#include "controls/Preview.h"
#include "recordbook/ui/book_widgets.h"
#include "recordbook/ui/screen_return.h"

#include <QMdiSubWindow>
#include <QTimer>

namespace lm::recordbook
{

BookForm::BookForm(ScreenId id) : Screen(id)
{
    guardsEntries = true;
}

BookForm::~BookForm() = default;

void BookForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Deferred until control is back in the event loop; the screen may be hidden again by then,
    // hence the visibility test. This happens at every show, so Form_Activate has to bear repeated
    // calls.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void BookForm::makePreview()
{
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &BookForm::Preview_PrevBtnClick);
}

void BookForm::Preview_PrevBtnClick(int button)
{
    if (!preview_)
        return;
    preview_->Close();
    // The derived screen's hook runs before the print that button 3 starts.
    previewClosed();
    if (button == 3)
        SSCommand1_Click(0);
}

void BookForm::showPreview(const std::function<PreviewFinish(Preview& preview, int& vpos)>& draw)
{
    preview_->Cls();
    int vpos = 0;
    const PreviewFinish finish = draw(*preview_, vpos);
    // The page is already drawn here, but it stays unshown when applyOutcome returns true or the
    // command does not open the preview.
    if (applyOutcome(finish.outcome) || !finish.opens)
        return;
    BookPreview_Show(*preview_, vpos);
}

void BookForm::hideForUnload()
{
    hide();
    if (preview_)
        preview_->Close();
}

void BookForm::openRequests()
{
    // Set before the sheet opens, so backFromRequests() answers true even when comeBack runs at
    // once.
    requestsOpen_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
    Screen* sheet =
        Screen_OpenBeside<ScreenId::SeibiForm>(this, SheetOpen{SheetMode::Requests, openMode_, vehicle_});
    // The book waits for the sheet: it comes back once the sheet has gone, stored or abandoned (at once when
    // the sheet did not open), and its activation reads the job again.
    const auto comeBack = [this] {
        // A screen that is closing itself must not be restored by the sheet's end.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !closing_)
            sub->showNormal();
    };
    if (sheet)
        connect(sheet, &QObject::destroyed, this, comeBack);
    else
        comeBack();
}

void BookForm::closeScreen()
{
    // The flag and entriesSaved() come before the window closes, so the close raises no question
    // about typed values.
    closing_ = true;
    entriesSaved();
    Screen_CloseWindow(this);
}

void BookForm::cancelScreen()
{
    if (mayDropEntries())
        closeScreen();
}

} // namespace lm::recordbook
