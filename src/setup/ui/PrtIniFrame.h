#pragma once
// The frame the five print-settings screens share: the placing over the main window, the one filling
// of the controls from memory at the first activation, the tab control whose current tab alone has its
// frames enabled, the 登録 and 中断 buttons with their focus colour, and the font list of the printer.
// A screen builds its controls into the tabs and provides its fill and its registration.

#include "lmstool/ui/screen.h"
#include "platform/ini/ini_file.h"

#include <QList>
#include <array>

class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace lm
{
class ButtonFocusColour;
class CSComboBox;
} // namespace lm

namespace lm::setup
{

class LayoutPicker;

class PrtIniFrame : public Screen
{
    Q_OBJECT
public:
    PrtIniFrame(ScreenId id, const QString& caption, int topShare = 0);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    // Grows the window to what its largest page needs, within the main window.
    void growToPages();
    // Entries made since the first fill (the frame watches every field of the tabs) and not registered.
    bool hasUnsavedEntries() const override;
    // 0 登録 (the registration's outcome: closed once its keys are written), 1 中断 (closes without
    // writing).
    virtual void SSCommand1_Click(int index);
    void SSTab1_Click(int tab);

    bool firstActivation() const { return firstActivation_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QPushButton*, 3> SSCommand1{};

protected:
    // The screen's fill of every control from the settings in memory (first activation only).
    virtual void fill() = 0;
    // Writes the screen's keys; the outcome closes the screen once they are written, and keeps it open when
    // they were refused.
    virtual ScreenOutcome<> registerAll() = 0;
    // The PRTINIT.ini keys the registration would write as the controls stand: taken once the first
    // activation filled them, as the baseline the registration merges with (only what the screen changed
    // since is written).
    virtual QList<ini::ProfileKey> shownKeys() = 0;
    ini::Baseline& opened() { return opened_; }
    // 中断 before closing (the paper screen reloads its tables).
    virtual void cancel() {}

    // A page of SSTab1 with its top frames, which are enabled only while the page is shown.
    QVBoxLayout* addTab(const QString& caption, const QList<QWidget*>& topFrames = {});
    void addTopFrame(int tab, QWidget* frame);
    // Puts a page's content into its tab, scrolled when the main window is smaller than the page.
    void placeScrolled(int tab, QWidget* content);
    // The pages of the tabs in order, each scrolled and enabled only while shown.
    void addPages(const QList<QWidget*>& pages);
    // The screen's layout-file picker; its tabs and 登録 are locked while it is open.
    LayoutPicker* addPicker();
    // Rules of the screen that follow the tab switching.
    virtual void afterTabSwitch(int tab) { (void)tab; }
    // A close by an outcome during the first fill waits until the fill has returned.
    void closeByOutcome() override;
    // A third command button after 登録 and 中断.
    QPushButton* addCommand(const QString& caption, const QString& tip);
    void setCommandTips(const QString& registerTip, const QString& cancelTip);

    QVBoxLayout* body = nullptr; // above the buttons, below nothing
    ButtonFocusColour* focus_ = nullptr;

private:
    QList<QList<QWidget*>> tabFrames_;
    bool firstActivation_ = true; // until the first activation has filled the controls
    ini::Baseline opened_;
    bool closed_ = false;
    int topShare_;
};

// The printer's Japanese fonts in its order. With exactly one, it is chosen and, with `lockSingle`, the
// list is fixed and greyed; otherwise the stored name is chosen (added to the list when the printer lacks
// it). The stored name is taken as a copy: the list hands what it shows into the screen's state as it is
// filled, which may be where the name came from.
void FontList_Fill(CSComboBox* combo, const QString& printerName, QString stored, bool lockSingle);

} // namespace lm::setup
