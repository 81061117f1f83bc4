/*
 * Fakes a media engine for tests. The player's calls are appended to `calls` as text, and the
 * engine's fake state (playing, position, length) is changed only by those calls and by the test's
 * own methods. Every signal is emitted at once from inside the call that causes it, so the player
 * sees `started`, `failed` or `ended` before its own call returns. Scope swaps the engine factory
 * so new players get one of these engines, and PlayStateLog records what a player announces.
 */
#include "tests/support/scripted_engine.h"

#include <QDir>
#include <algorithm>

void ScriptedEngine::start(const QString& path)
{
    calls << QStringLiteral("start ") + path;
    // State is reset before the unplayable check, so a failed start leaves position and length at
    // zero.
    playing = false;
    at = 0.0;
    length = 0.0;
    if (unplayable.contains(path)) {
        emit failed(QStringLiteral("scripted: cannot play"));
        return;
    }
    playing = true;
    // A file missing from `durations` keeps the length at 0 until learnDuration is called.
    length = durations.value(path, 0.0);
    emit started();
}

void ScriptedEngine::pause()
{
    calls << QStringLiteral("pause");
}

void ScriptedEngine::resume()
{
    calls << QStringLiteral("resume");
    // Resuming announces `started` again, just as a fresh start does.
    emit started();
}

void ScriptedEngine::stop()
{
    calls << QStringLiteral("stop");
    playing = false;
}

void ScriptedEngine::seek(double seconds)
{
    calls << QStringLiteral("seek %1").arg(seconds);
    at = seconds;
}

void ScriptedEngine::finish()
{
    // The guard makes `ended` fire at most once per start, and never after stop or a breakdown.
    if (!playing)
        return;
    playing = false;
    emit ended();
}

void ScriptedEngine::breakDown(const QString& reason)
{
    playing = false;
    emit failed(reason);
}

ScriptedEngine::Scope::Scope()
{
    // Each engine made is recorded through a QPointer, so engine() answers nullptr once the player
    // has destroyed it instead of leaving a dangling pointer.
    media::setEngineFactory([this] {
        auto engine = std::make_unique<ScriptedEngine>();
        made.emplace_back(engine.get());
        return engine;
    });
}

ScriptedEngine::Scope::~Scope()
{
    media::setEngineFactory(nullptr);
}

PlayStateLog::PlayStateLog(media::Player& player)
{
    // The private receiver is the connection's context, so the connection ends with the log even
    // if the player outlives it.
    QObject::connect(&player, &media::Player::PlayStateChange, &receiver, [this](int state) { states.push_back(state); });
}

int PlayStateLog::count(int state) const
{
    return int(std::count(states.begin(), states.end(), state));
}

QStringList ScriptedEngine::startedUnder(const QString& folder) const
{
    QStringList files;
    for (const QString& call : calls)
        if (call.startsWith(QLatin1String("start ")))
            files << QDir(folder).relativeFilePath(call.mid(6));
    return files;
}
