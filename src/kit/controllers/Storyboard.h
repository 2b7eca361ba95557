#pragma once
// Registries standing in for storyboards and nibs: screens by storyboard name and identifier, views by
// nib name. Layouts are written in code; the registry only maps names to makers.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace kit {

class ViewController;

class Storyboard
{
public:
    using SceneMaker = std::function<std::shared_ptr<ViewController>()>;
    static void registerScene(const QString &storyboard, const QString &identifier, SceneMaker maker);
    // A scene whose screen is built by its default constructor.
    template<class T>
    static void registerScreen(const QString &storyboard, const QString &identifier)
    {
        registerScene(storyboard, identifier, [] { return std::make_shared<T>(); });
    }
    // The new screen, or nullptr with a clear log line when the name is unknown.
    static std::shared_ptr<ViewController> instantiate(const QString &storyboard, const QString &identifier);
    template<class T>
    static std::shared_ptr<T> instantiateAs(const QString &storyboard, const QString &identifier)
    {
        return std::dynamic_pointer_cast<T>(instantiate(storyboard, identifier));
    }
};

class Nib
{
public:
    using ViewMaker = std::function<QWidget *()>;
    static void registerView(const QString &name, ViewMaker maker);
    // A new view owned by the caller, or nullptr with a clear log line when the name is unknown.
    // Every view in it that has a Q_INVOKABLE awakeFromNib() gets that call once it is built.
    static QWidget *load(const QString &name);
    template<class T>
    static T *loadAs(const QString &name)
    {
        return qobject_cast<T *>(load(name));
    }
};

} // namespace kit
