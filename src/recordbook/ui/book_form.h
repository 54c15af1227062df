#pragma once
// What the print screens of the record book and of the sheets do alike as windows: the first activation
// once the window shows, the preview with its buttons, the maintenance sheet opened over them for the
// job's requests, and closing.

#include "base/screen_handover.h"
#include "lmstool/ui/screen.h"
#include "recordbook/print_run.h"

#include <functional>
#include <memory>
#include <utility>

namespace lm
{
class Preview;
}

namespace lm::recordbook
{

class BookForm : public Screen
{
    Q_OBJECT
public:
    explicit BookForm(ScreenId id);
    ~BookForm() override;

    virtual void Form_Activate() = 0;
    virtual void SSCommand1_Click(int index) = 0;
    // A button of the preview: the preview closes; its print button prints.
    void Preview_PrevBtnClick(int button);
    bool closing() const { return closing_; }
    Preview* preview() const { return preview_.get(); }
    // The mode and the vehicle the opener hands over, before the screen loads.
    void prepare(const BookOpen& open)
    {
        openMode_ = open.mode;
        vehicle_ = open.vehicle;
    }
    // The work instructions' print, on the vehicle handed: opened from the menu or from the sheet.
    void prepare(const VehicleOpenIn<InstructionPrint>& open)
    {
        fromSheet_ = open.mode == InstructionPrint::FromSheet;
        vehicle_ = open.vehicle;
    }

protected:
    void showEvent(QShowEvent* event) override;
    // What the screen does once its preview has closed, before a print the preview asked for.
    virtual void previewClosed() {}
    // The preview window, made when the screen loads.
    void makePreview();
    // Draws the book on the cleared preview and shows it scrolled to where `draw` leaves `vpos`, unless
    // the command refused the preview; then applies the command's outcome.
    void showPreview(const std::function<PreviewFinish(Preview& preview, int& vpos)>& draw);
    // The screen is hidden and its preview closed as it unloads.
    void hideForUnload();
    // The maintenance sheet over this screen to edit the job's requests, handed the mode this screen
    // prints in; the screen waits minimised until the sheet has gone and reads the job again when it is
    // activated next.
    void openRequests();
    // Whether the screen comes back from the requests sheet (once per opening of the sheet).
    bool backFromRequests() { return std::exchange(requestsOpen_, false); }
    // The screen closes itself after printing or when it cannot go on: no question.
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }
    // 中断: closes when nothing typed is left or the clerk agrees to drop it.
    void cancelScreen();

    // A print refused over values another workstation changed, the clerk having asked (`asked`) for the
    // job as stored now: the screen opens it again as at its first activation, and `asked` is cleared.
    void reopenIfAsked(bool& asked)
    {
        if (!std::exchange(asked, false))
            return;
        activated_ = false;
        Form_Activate();
    }

    bool closing_ = false;                // the screen is closing itself
    bool activated_ = false;              // the first activation has opened the job
    BookMode openMode_ = BookMode::Entry; // the mode it prints in
    bool fromSheet_ = false;              // the instructions' print opened from the sheet
    VehicleRef vehicle_;                  // the vehicle the opener handed
    // The vehicle the screen works on, the one handed over (display form).
    QString bookCarId() const { return vehicle_.id; }

private:
    bool requestsOpen_ = false; // the requests sheet was opened over this screen
    std::unique_ptr<Preview> preview_;
};

} // namespace lm::recordbook
