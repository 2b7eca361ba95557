#pragma once
// A search bar: a rounded field with a placeholder and, while the user edits, a "取消" button that
// ends the search. It reports the text as the user types it.
#include "kit/views/TextField.h"

#include <QWidget>

class QPushButton;

namespace kit {

class SearchBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr const char *kBarColor = "#c9c9ce";

    explicit SearchBar(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholder(const QString &placeholder);
    TextField *searchField() const { return m_field; }
    bool isEditing() const { return m_editing; }
    // Starts or ends editing, as a tap on the field or on "取消" does.
    void beginEditing();
    void endEditing();

Q_SIGNALS:
    void textChanged(const QString &text);
    void editingChanged(bool editing);

private:
    class FieldDelegate;
    void setEditing(bool editing);

    TextField *m_field;
    QPushButton *m_cancelButton;
    std::shared_ptr<FieldDelegate> m_fieldDelegate;
    bool m_editing = false;
};

} // namespace kit
