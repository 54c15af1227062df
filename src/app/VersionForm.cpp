#include "app/VersionForm.h"

#include "app/flows/startup.h"
#include "lmstool/lms_version.h"
#include "settings/os_check.h"
#include "settings/paths.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::app
{

QStringList VersionForm_Lines(const QString& programDir)
{
    const auto tool = [&](const QString& label, const QString& file) {
        const QString path = programDir + file;
        return label + (QFile::exists(path) ? QStringLiteral(" : Version ") + ProgramVersion(path)
                                            : QStringLiteral(" : None"));
    };
    return {QStringLiteral("Main Module : Version %1.%2.%3")
                .arg(LM_VERSION_MAJOR)
                .arg(LM_VERSION_MINOR, 2, 10, QChar(u'0'))
                .arg(LM_VERSION_PATCH, 4, 10, QChar(u'0')),
            QStringLiteral("DLL Module : Version ") + LmsVersion().version(),
            tool(QStringLiteral("DB Mend"), QStringLiteral("DbMend")),
            tool(QStringLiteral("DB Tidy"), QStringLiteral("DbTidy"))};
}

VersionForm::VersionForm(QWidget* parent) : Screen(ScreenId::VersionForm, parent)
{
    setWindowTitle(QStringLiteral("Lumesta System Version Infomation"));
    auto* layout = new QVBoxLayout(this);
    QFont title(QStringLiteral("Arial"), 14, QFont::Bold);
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
