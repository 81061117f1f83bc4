#pragma once
// How a control outlives a Release that its host makes from inside one of the control's own calls,
// such as an event handler letting go of the control: the control counts its calls under way, and
// it is deleted when the outermost of them ends. Also counts the library's live controls, for its
// unload question.

namespace activex {

class ControlLifetime {
public:
    // Held by each of the control's calls that raises events or waits in the event loop.
    class Call {
    public:
        explicit Call(ControlLifetime& control) : control(control) { ++control.calls; }
        ~Call()
        {
            if (--control.calls == 0 && control.releasedFlag)
                delete &control;
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        ControlLifetime& control;
    };

    bool released() const { return releasedFlag; }

    // The controls of this library that have not been deleted yet.
    static int liveControls() { return live; }

protected:
    ControlLifetime() { ++live; }
    virtual ~ControlLifetime() { --live; }
    ControlLifetime(const ControlLifetime&) = delete;
    ControlLifetime& operator=(const ControlLifetime&) = delete;

    // The first step of the control's Release: from here on it raises nothing.
    void markReleased() { releasedFlag = true; }
    // The last step of the control's Release: deleted now, or when the outermost call ends.
    void deleteWhenIdle()
    {
        if (calls == 0)
            delete this;
    }

private:
    // One count per library: every control library has its own copy of this header's code.
    static inline int live = 0;
    int calls = 0;
    bool releasedFlag = false;
};

} // namespace activex
