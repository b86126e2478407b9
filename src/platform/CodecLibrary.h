// FFmpeg and libopenmpt, loaded when first needed instead of at program start: with
// their own dependencies they are well over a hundred shared libraries, which cost
// the start more than everything the game does before its first frame, and which
// slow every later library load (the graphics driver's too) while they sit in the
// global symbol scope. They are loaded privately (RTLD_LOCAL). Preload starts loading
// FFmpeg on a worker thread at start-up, so that the first sound and clip rarely wait;
// PreloadModules starts loading libopenmpt, which nothing needs before the first frame.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <libopenmpt/libopenmpt.h>
#include <libopenmpt/libopenmpt_ext.h>

#include <string>

// The FFmpeg functions the game calls, with the library that has each.
#define GAME_FFMPEG_FUNCTIONS(X)                                                                                       \
    X(avutil, av_buffer_alloc)                                                                                         \
    X(avutil, av_channel_layout_copy)                                                                                  \
    X(avutil, av_channel_layout_default)                                                                               \
    X(avutil, av_channel_layout_uninit)                                                                                \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_frame_move_ref)                                                                                       \
    X(avutil, av_frame_unref)                                                                                          \
    X(avutil, av_free)                                                                                                 \
    X(avutil, av_freep)                                                                                                \
    X(avutil, av_malloc)                                                                                               \
    X(avutil, av_pix_fmt_desc_get)                                                                                     \
    X(avutil, av_rescale)                                                                                              \
    X(avutil, av_rescale_q)                                                                                            \
    X(avutil, av_strerror)                                                                                             \
    X(swresample, swr_alloc_set_opts2)                                                                                 \
    X(swresample, swr_convert)                                                                                         \
    X(swresample, swr_free)                                                                                            \
    X(swresample, swr_get_out_samples)                                                                                 \
    X(swresample, swr_init)                                                                                            \
    X(swscale, sws_freeContext)                                                                                        \
    X(swscale, sws_frame_end)                                                                                          \
    X(swscale, sws_frame_start)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_receive_slice)                                                                                      \
    X(swscale, sws_receive_slice_alignment)                                                                            \
    X(swscale, sws_send_slice)                                                                                         \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, av_packet_unref)                                                                                        \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_flush_buffers)                                                                                  \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avformat, av_find_best_stream)                                                                                   \
    X(avformat, av_read_frame)                                                                                         \
    X(avformat, av_seek_frame)                                                                                         \
    X(avformat, avformat_alloc_context)                                                                                \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, avformat_find_stream_info)                                                                             \
    X(avformat, avformat_open_input)                                                                                   \
    X(avformat, avio_alloc_context)                                                                                    \
    X(avformat, avio_context_free)

// The libopenmpt functions the game calls.
#define GAME_OPENMPT_FUNCTIONS(X)                                                                                      \
    X(openmpt, openmpt_error_func_ignore)                                                                              \
    X(openmpt, openmpt_log_func_silent)                                                                                \
    X(openmpt, openmpt_module_ext_create_from_memory)                                                                  \
    X(openmpt, openmpt_module_ext_destroy)                                                                             \
    X(openmpt, openmpt_module_ext_get_interface)                                                                       \
    X(openmpt, openmpt_module_ext_get_module)                                                                          \
    X(openmpt, openmpt_module_get_current_order)                                                                       \
    X(openmpt, openmpt_module_get_current_row)                                                                         \
    X(openmpt, openmpt_module_get_duration_seconds)                                                                    \
    X(openmpt, openmpt_module_get_num_channels)                                                                        \
    X(openmpt, openmpt_module_get_num_instruments)                                                                     \
    X(openmpt, openmpt_module_get_num_orders)                                                                          \
    X(openmpt, openmpt_module_get_num_samples)                                                                         \
    X(openmpt, openmpt_module_get_position_seconds)                                                                    \
    X(openmpt, openmpt_module_read_interleaved_float_stereo)                                                           \
    X(openmpt, openmpt_module_set_position_order_row)                                                                  \
    X(openmpt, openmpt_module_set_position_seconds)                                                                    \
    X(openmpt, openmpt_module_set_repeat_count)

// Turns one list entry into a member of the same name: X(avutil, av_free) gives
// decltype(&::av_free) av_free = nullptr. The type is taken from the library's own header, so a
// changed signature shows up as a compile error at the calls and not as a bad call at run time.
// The leading :: names the global function rather than the member being declared. decltype does
// not evaluate its operand, so the table itself creates no link-time reference to the library. The
// library argument matters only to the loader.
#define GAME_CODEC_POINTER(library, name) decltype(&::name) name = nullptr;

// The FFmpeg entry points as pointers, each named like its function, so a call reads
// api->av_frame_alloc(). CodecLibrary hands the table out only when each listed name was found, so
// a caller checks the table pointer once and not the single members. To use another FFmpeg
// function, add it to the list with the library that exports it; the member and its binding both
// follow from that entry.
struct FfmpegApi
{
    // Each member starts as null, and the loader depends on it: a name that can't be found leaves
    // its slot untouched, and a failed group is reset to a freshly constructed table, which is all
    // nulls again.
    GAME_FFMPEG_FUNCTIONS(GAME_CODEC_POINTER)
};

// The same kind of table for libopenmpt. It is a separate type with a load of its own, so a
// machine without libopenmpt still gets a usable FFmpeg table, and the other way round. Within the
// group it is all or nothing: one missing function withholds the whole table.
struct OpenmptApi
{
    // The list names openmpt as the library of each entry, and the loader's handle variable must
    // carry that name. A new entry also becomes a requirement: an installed library without that
    // function makes Openmpt return null.
    GAME_OPENMPT_FUNCTIONS(GAME_CODEC_POINTER)
};

#undef GAME_CODEC_POINTER

// Access to the two function tables, through static methods only; the state lives in the source
// file. A returned pointer refers to a static object, so it may be kept and used from several
// threads without another call here. The outcome is final for the process: after a load that
// failed, later calls return null at once and do not try again, even if the library has been
// installed meanwhile.
class CodecLibrary
{
public:
    // The functions, loading them on the first call from any thread (concurrent callers
    // wait for that load). Null when a library or a function is missing: the reason is
    // logged once and kept in FfmpegError / OpenmptError.
    static const FfmpegApi* Ffmpeg();
    // Works like Ffmpeg but with its own once flag, so asking for libopenmpt does not wait for an
    // FFmpeg load that is still running on another thread. The result must be tested for null
    // before any function is called through it.
    static const OpenmptApi* Openmpt();
    // Runs the load itself if nobody has yet, so it can block as long as Ffmpeg does. It returns a
    // copy of the text, empty when the load succeeded. With several things missing it names just
    // the first one met, for example the first library that would not open and not the ones after
    // it.
    static std::string FfmpegError();
    // The same for libopenmpt: it loads on demand and gives an empty string on success, so it can
    // be asked without calling Openmpt first.
    static std::string OpenmptError();

    // Start loading FFmpeg, or libopenmpt, on a worker thread of its own; later calls do
    // nothing. The first user waits only for what is still loading.
    static void Preload();
    // Uses a worker separate from the one in Preload, so both loads may run side by side. If no
    // thread can be started the call passes silently, and the first call to Openmpt does the load
    // on its own thread. Process exit joins the worker, so it waits for a load still under way.
    static void PreloadModules();
};
