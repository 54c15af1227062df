#pragma once
// The window of an optimisation run: which database each step is at and how far the run has come, and at
// the end what was skipped or failed. A run that handled every database closes the window by itself; one
// that did not keeps it open with its report until the clerk closes it.

#include "tidy.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace dbtidy
{

class TidyWindow : public QWidget
{
public:
    explicit TidyWindow(const Plan& plan, QWidget* parent = nullptr);

    // Shows the window, runs the plan with its progress on the window, and reports the result. True when
    // every database was handled (the window is then closed).
    bool run(Report& report);

    QLabel* stepLabel() const { return step_; }
    QProgressBar* progressBar() const { return bar_; }
    QPlainTextEdit* reportView() const { return report_; }
    QPushButton* closeButton() const { return close_; }

private:
    void showStep(const QString& step, const QString& database);

    Plan plan_;
    QLabel* step_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace dbtidy
