#pragma once
// A screen's button in a tab bar: title, images (drawn in their own colours) and title colours.
#include <QColor>
#include <QObject>

namespace kit {

class TabBarItem : public QObject
{
    Q_OBJECT
public:
    // The title colours every item made afterwards starts with (the app's look for all its tab bars).
    static void setAppearanceTitleColor(const QColor &color, bool selected)
    {
        (selected ? appearance().selected : appearance().normal) = color;
    }

    QString title() const { return m_title; }
    void setTitle(const QString &title)
    {
        m_title = title;
        Q_EMIT changed();
    }
    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name)
    {
        m_imageName = name;
        Q_EMIT changed();
    }
    QString selectedImageName() const { return m_selectedImageName; }
    void setSelectedImageName(const QString &name)
    {
        m_selectedImageName = name;
        Q_EMIT changed();
    }
    QColor titleColor(bool selected) const { return selected ? m_selectedTitleColor : m_titleColor; }
    void setTitleColor(const QColor &color, bool selected)
    {
        (selected ? m_selectedTitleColor : m_titleColor) = color;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    struct Appearance
    {
        QColor normal{146, 146, 146};
        QColor selected{103, 169, 235};
    };
    static Appearance &appearance()
    {
        static Appearance shared;
        return shared;
    }

    QString m_title;
    QString m_imageName;
    QString m_selectedImageName;
    QColor m_titleColor = appearance().normal;
    QColor m_selectedTitleColor = appearance().selected;
};

} // namespace kit
