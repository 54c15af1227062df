#pragma once
// The selection screen of the process-information list: vehicle kind, scope and order, then a preview or
// a print of the list.

#include "jobs/board/index_print.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <memory>

class QPushButton;
class QRadioButton;

namespace lm
{
class ImDate;
class Preview;
} // namespace lm

namespace lm::jobs
{

class IndexPrtForm : public Screen
{
    Q_OBJECT
public:
    IndexPrtForm();
    ~IndexPrtForm() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void SSOption1_Click(int index);
    void SSCommand1_Click(int index);
    void Preview_PrevBtnClick(int btnNo);
    // Where Enter moves the focus from an option or the date box (null: Enter does nothing there).
    QWidget* enterFocusTarget(const QObject* from) const;

    QRadioButton* option(int i) const { return SSOption1[size_t(i)]; }
    ImDate* dateBox() const { return imDate1; }
    QPushButton* button(int i) const { return SSCommand1[size_t(i)]; }
    Preview* preview() const { return preview_.get(); }
    const ProcessList& list() const { return snap_.list; }
    const IndexPrtSnapshot& snapshot() const { return snap_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProcessListChoice choice() const;
    std::array<QRadioButton*, 8> SSOption1{};
    std::array<QPushButton*, 3> SSCommand1{};
    ImDate* imDate1 = nullptr;
    std::unique_ptr<Preview> preview_;
    IndexPrtSnapshot snap_;
};

} // namespace lm::jobs
