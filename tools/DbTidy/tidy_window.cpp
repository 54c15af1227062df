/*
 * Shows a run's progress and result while the work goes on in the same thread. The constructor
 * sizes the bar from the plan; run() then hooks showStep into the report's progress callback, so
 * the window is redrawn as each database is announced. The report view and close button come into
 * use when something was skipped or failed.
 */
#include "tidy_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace dbtidy
{

TidyWindow::TidyWindow(const Plan& plan, QWidget* parent) : QWidget(parent), plan_(plan)
{
    setWindowTitle(plan.compact ? QStringLiteral("データベース最適化") : QStringLiteral("データベース修復"));
    auto* layout = new QVBoxLayout(this);
    step_ = new QLabel(QStringLiteral("準備しています｡"), this);
    step_->setMinimumWidth(420);
    layout->addWidget(step_);
    bar_ = new QProgressBar(this);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty plan still gets 1.
    bar_->setRange(0, std::max(1, Plan_Steps(plan)));
    bar_->setValue(0);
    bar_->setFormat(QStringLiteral("%v / %m"));
    layout->addWidget(bar_);
    report_ = new QPlainTextEdit(this);
    report_->setReadOnly(true);
    report_->hide();
    layout->addWidget(report_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setEnabled(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
}

void TidyWindow::showStep(const QString& step, const QString& database)
{
    step_->setText(QStringLiteral("%1しています｡  %2").arg(step, database));
    // The total was counted at construction and files are listed anew during the run; the cap
    // keeps extra ones within range.
    bar_->setValue(std::min(bar_->maximum(), bar_->value() + 1));
    // The work runs on this thread: the window is drawn between the databases.
    QCoreApplication::processEvents();
}

bool TidyWindow::run(Report& report)
{
    show();
    QCoreApplication::processEvents();
    report.progress = [this](const QString& step, const QString& database) { showStep(step, database); };
    Plan_Run(plan_, report);
    // The callback captures this window, and the caller's report may outlive it.
    report.progress = nullptr;
    bar_->setValue(bar_->maximum());
    const bool whole = report.skipped.isEmpty() && report.failed.isEmpty();
    if (whole) {
        step_->setText(QStringLiteral("終了しました｡"));
        close();
        return true;
    }
    step_->setText(QStringLiteral("処理できなかったデータベースがあります｡"));
    // What was left out comes first, where the clerk sees it without scrolling.
    QStringList lines = Report_Lines(report);
    const qsizetype done = report.done.size(); // the report's lines begin with the databases handled
    // With two handled and one skipped, "d1 d2 s1" becomes "s1 d1 d2".
    std::rotate(lines.begin(), lines.begin() + done, lines.end());
    report_->setPlainText(lines.join(u'\n'));
    report_->show();
    close_->setEnabled(true);
    close_->setFocus();
    return false;
}

} // namespace dbtidy
