/*
 * Creates the labels empty in the constructor and fills them in Form_Load, so the system name and
 * the version lines are read when the window loads, not when it is built. The button and Escape
 * both end in close().
 */
#include "app/VersionForm.h"

#include "app/flows/program_files.h"
#include "settings/os_check.h"
#include "settings/paths.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::app
{

VersionForm::VersionForm(QWidget* parent) : Screen(ScreenId::VersionForm, parent)
{
    setWindowTitle(QStringLiteral("Lumesta System Version Infomation"));
    auto* layout = new QVBoxLayout(this);
    QFont title(QStringLiteral("Arial"), 14, QFont::Bold);
    // The loop variable is a reference to the pointer, so each new label is stored in the array
    // itself; the window owns it as its parent.
    for (QLabel*& l : Label1) {
        l = new QLabel(this);
        l->setFont(title);
        layout->addWidget(l);
    }
    Label1[1]->setAlignment(Qt::AlignRight);
    for (QLabel*& l : Label5) {
        l = new QLabel(this);
        l->setFont(QFont(QStringLiteral("Arial"), 9));
        layout->addWidget(l);
    }
    SSCommand1 = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(SSCommand1, 0, Qt::AlignRight);
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);
}

void VersionForm::Form_Load()
{
    Label1[0]->setText(QStringLiteral("Lumesta System 4300K C90"));
    Label1[1]->setText(QStringLiteral(" for ") + settings::osInfo().OsName);
    const QStringList lines = VersionForm_Lines(settings::paths().ProgramDir);
    // VersionForm_Lines must give at least four lines, as indexes 0 to 3 are read without a check.
    for (int i = 0; i < 4; ++i)
        Label5[size_t(i)]->setText(lines[i]);
}

void VersionForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Screen::keyPressEvent(event);
}

} // namespace lm::app
