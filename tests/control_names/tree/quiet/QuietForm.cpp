void QuietForm::show()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
}
