/*
 * Builds engines from one process-wide factory, kept in a function-local static, falling back to
 * GStreamer while that factory is empty.
 */
#include "platform/media/engine.h"
#include "platform/media/gstreamer_engine.h"

namespace media {
namespace {

EngineFactory& installedFactory()
{
    static EngineFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Engine> createEngine()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<GStreamerEngine>();
}

void setEngineFactory(EngineFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace media
