#pragma once
// Screens ("forms"): one global instance each, created on first use, and unloaded
// as a whole by name. Unloading runs the screen's own unload handler, hides it and
// deletes it once control is back in the event loop, so an unload from inside a
// nested event loop never pulls the screen out from under a running handler.

#include <QWidget>
#include <vector>

namespace forms {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Form() override;

    // Runs Form_Unload, then hides the screen and schedules its deletion. Safe to call twice.
    void unload();
    bool isUnloaded() const { return unloaded; }

    // Held by a handler of the screen that yields to the event loop: an unload during the yield
    // deletes the screen only once the last hold has ended, never under the running handler
    // (a deferred deletion posted inside a yield is otherwise delivered at the handler's next yield).
    class Hold {
    public:
        explicit Hold(Form& form);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Form& form;
    };

protected:
    // The screen's clean-up: saved state, hosted controls. Failures stay inside.
    virtual void Form_Unload() {}
    bool event(QEvent* event) override;

private:
    bool unloaded = false;
    int holds = 0;
    bool deleteWhenReleased = false;
};

// Screens loaded now, in the order they were created.
std::vector<Form*> loadedForms();

// Unloads every loaded screen except `except` (the screen whose own unload is running).
void unloadall(Form* except = nullptr);

// The global instance of screen T: the loaded one, however it was made, or a new one (not
// shown) on first use and again after an unload.
template <typename T>
T& instance()
{
    for (Form* f : loadedForms())
        if (auto* loaded = dynamic_cast<T*>(f))
            return *loaded;
    return *new T;
}

// The main screen covers the whole screen, so a window a window manager puts under it is out of
// reach: every other screen is kept in front of it. Set by the main screen when it is made.
void setMainScreen(Form* main);

// Shows the screen modeless, in front and with the focus (none for a screen shown without
// activating, such as a touch keyboard). A screen without an owner window is still kept in front
// of the main screen (made transient for it), under a window manager as without one; a screen
// with an owner stays in front of that owner, so it is shown once the owner is.
void showInFront(Form& screen);

// The window a box opens over: the open modal box, when there is one, else the screen of ours
// shown or activated last that is still visible (nothing when none is). The program keeps this
// order itself: a window manager makes a window just shown active only later, so the active
// window can still be the one underneath.
QWidget* frontScreen();

// Loads screen T when it is not loaded and shows it modeless, in front; a loaded one is shown
// as it is, without loading it again.
template <typename T>
T& showModeless()
{
    T& form = instance<T>();
    showInFront(form);
    return form;
}

// True when screen T's global instance exists and is not unloaded; never creates it.
template <typename T>
bool isLoaded()
{
    for (Form* f : loadedForms())
        if (dynamic_cast<T*>(f))
            return true;
    return false;
}

} // namespace forms
