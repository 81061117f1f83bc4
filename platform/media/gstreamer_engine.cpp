#include "platform/media/gstreamer_engine.h"

#include <QFile>
#include <QtGlobal>
#include <gst/gst.h>

namespace media {
namespace {

// playbin's GstPlayFlags: audio only, with the volume applied in software so that it
// works the same on every sink.
constexpr guint playAudio = 0x2;
constexpr guint softVolume = 0x10;

QString initialiseGStreamer()
{
    static const QString error = [] {
        GError* err = nullptr;
        if (gst_init_check(nullptr, nullptr, &err))
            return QString();
        const QString text = err ? QString::fromUtf8(err->message) : QStringLiteral("GStreamer did not start");
        g_clear_error(&err);
        return text;
    }();
    return error;
}

} // namespace

// Runs on whichever thread posts the message: reads what it needs and hands it over.
struct BusMessages {
    static GstBusSyncReply handle(GstBus*, GstMessage* message, gpointer data)
    {
        auto* self = static_cast<GStreamerEngine*>(data);
        const unsigned generation = self->generation.load();
        const bool fromPlaybin = GST_MESSAGE_SRC(message) == GST_OBJECT(self->playbin);
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            self->deliver(generation, [self] { self->reachedEnd(); });
            break;
        case GST_MESSAGE_ERROR: {
            GError* err = nullptr;
            gst_message_parse_error(message, &err, nullptr);
            const QString reason = err ? QString::fromUtf8(err->message) : QStringLiteral("playback error");
            g_clear_error(&err);
            self->deliver(generation, [self, reason] { self->fail(reason); });
            break;
        }
        case GST_MESSAGE_ASYNC_DONE:
            if (fromPlaybin)
                self->deliver(generation, [self] { self->prerolled(); });
            break;
        case GST_MESSAGE_STATE_CHANGED:
            if (fromPlaybin) {
                GstState before, now;
                gst_message_parse_state_changed(message, &before, &now, nullptr);
                if (now == GST_STATE_PLAYING && before != GST_STATE_PLAYING)
                    self->deliver(generation, [self] { emit self->started(); });
            }
            break;
        default:
            break;
        }
        return GST_BUS_DROP;
    }
};

GStreamerEngine::GStreamerEngine()
{
    setupError = initialiseGStreamer();
    if (!setupError.isEmpty())
        return;
    playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) {
        setupError = QStringLiteral("GStreamer's playbin is missing");
        return;
    }
    gst_object_ref_sink(playbin);
    g_object_set(playbin, "flags", playAudio | softVolume, nullptr);
    if (qgetenv("BRISELA_AUDIO") == "null") {
        if (GstElement* sink = gst_element_factory_make("fakesink", nullptr)) {
            g_object_set(sink, "sync", TRUE, nullptr);
            g_object_set(playbin, "audio-sink", sink, nullptr);
        }
    }
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, &BusMessages::handle, this, nullptr);
    gst_object_unref(bus);
}

GStreamerEngine::~GStreamerEngine()
{
    if (!playbin)
        return;
    // Once the pipeline is down no streaming thread is left to call the handler.
    gst_element_set_state(playbin, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(playbin);
}

void GStreamerEngine::deliver(unsigned forGeneration, std::function<void()> action)
{
    QMetaObject::invokeMethod(
        this,
        [this, forGeneration, action = std::move(action)] {
            if (forGeneration == generation.load())
                action();
        },
        Qt::QueuedConnection);
}

void GStreamerEngine::teardown(bool afterError)
{
    // After an error only the empty state resets every element of the pipeline.
    if (playbin)
        gst_element_set_state(playbin, afterError ? GST_STATE_NULL : GST_STATE_READY);
    // Bumped only once the pipeline is down, so that every message of the file left
    // carries the old number.
    ++generation;
    active = false;
    seekable = false;
    pendingSeek.reset();
}

void GStreamerEngine::start(const QString& path)
{
    teardown();
    knownDuration = 0.0;
    if (!playbin) {
        deliver(generation, [this] { fail(setupError); });
        return;
    }
    GError* err = nullptr;
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), &err);
    if (!uri) {
        const QString reason = err ? QString::fromUtf8(err->message) : QStringLiteral("not a file name");
        g_clear_error(&err);
        deliver(generation, [this, reason] { fail(reason); });
        return;
    }
    g_object_set(playbin, "uri", uri, nullptr);
    g_free(uri);
    active = true;
    // A refusal is usually followed by an error message of its own, which then wins.
    if (gst_element_set_state(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        deliver(generation, [this] { fail(QStringLiteral("the file cannot be played")); });
}

void GStreamerEngine::pause()
{
    if (active)
        gst_element_set_state(playbin, GST_STATE_PAUSED);
}

void GStreamerEngine::resume()
{
    if (active)
        gst_element_set_state(playbin, GST_STATE_PLAYING);
}

void GStreamerEngine::stop()
{
    teardown();
}

double GStreamerEngine::position() const
{
    gint64 at = 0;
    if (!active || !gst_element_query_position(playbin, GST_FORMAT_TIME, &at) || at < 0)
        return 0.0;
    return double(at) / GST_SECOND;
}

double GStreamerEngine::duration() const
{
    gint64 length = 0;
    if (active && gst_element_query_duration(playbin, GST_FORMAT_TIME, &length) && length > 0)
        knownDuration = double(length) / GST_SECOND;
    return knownDuration;
}

void GStreamerEngine::seek(double seconds)
{
    if (!active)
        return;
    // Until the file is open a seek has nothing to act on; it is applied once it is.
    if (!seekable) {
        pendingSeek = seconds;
        return;
    }
    gst_element_seek_simple(playbin, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                            gint64(seconds * GST_SECOND));
}

void GStreamerEngine::setVolume(double gain)
{
    if (playbin)
        g_object_set(playbin, "volume", gain, nullptr);
}

double GStreamerEngine::volume() const
{
    gdouble gain = 0.0;
    if (playbin)
        g_object_get(playbin, "volume", &gain, nullptr);
    return gain;
}

void GStreamerEngine::fail(const QString& reason)
{
    teardown(true);
    emit failed(reason);
}

void GStreamerEngine::reachedEnd()
{
    duration(); // the length stays known after the pipeline lets go of the file
    teardown();
    emit ended();
}

void GStreamerEngine::prerolled()
{
    seekable = true;
    if (pendingSeek) {
        const double seconds = *pendingSeek;
        pendingSeek.reset();
        seek(seconds);
    }
}

} // namespace media
