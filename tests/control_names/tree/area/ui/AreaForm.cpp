namespace lm
{
void AreaForm::show()
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label1_1")))
        label->setEnabled(true);
    if (auto* box = findChild<QWidget*>(snap_.focusBox))
        box->setFocus();
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("item")))
        l->clear();
    if (choice->objectName() == QStringLiteral("LvCheck1"))
        return;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    // findChild<QLabel*>("Label1_1") in a comment
    Label1[1]->setEnabled(true);
}
} // namespace lm
