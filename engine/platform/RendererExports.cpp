// The native methods of Renderer.java, but for nativeInit, which starts the game and so is the game's to export.

#include <iterator>

#include <jni.h>

#include "engine/Application.h"
#include "engine/jni/Jni.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"

using engine::Application;
using engine::Director;
using engine::TouchPhase;

namespace {

// By the numbers of Renderer.java.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
// The Java side passes no finger number, so every touch reaches the input code under this one id.
constexpr int kOnlyFinger = 0;
// Enough for what the game sent on entering the background, unless the server is in trouble.
constexpr double kLastRequestsSeconds = 0.5;

}  // namespace

extern "C" {

// Asks for a whole new frame even when the size is unchanged. The first size also becomes the
// visible size if none has been set yet.
JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

// False tells the caller that the game has ended. The flag is read after the update, so an end()
// called during it counts at once.
JNIEXPORT jboolean JNICALL Java_com_quorvo_engine_Renderer_nativeUpdate(JNIEnv*, jclass, jfloat seconds) {
    Director::instance().update(seconds);
    return !Director::instance().hasEnded();
}

// Ask after nativeUpdate, which forgets earlier wake-up requests and gathers new ones. With
// nothing pending and the wall clock at 12.25 s the answer is 0.75; a wakeWithin(0.4) from that
// update makes it 0.4.
JNIEXPORT jfloat JNICALL Java_com_quorvo_engine_Renderer_nativeIdleSeconds(JNIEnv*, jclass) {
    return static_cast<jfloat>(Director::instance().secondsUntilDue());
}

// True only when a frame was drawn. Forcing also ends a picture that is being kept and redraws
// everything, but while animation is stopped needsDraw() stays false and nothing is drawn.
JNIEXPORT jboolean JNICALL Java_com_quorvo_engine_Renderer_nativeDraw(JNIEnv*, jclass, jboolean forced) {
    Director& director = Director::instance();
    if (forced) director.requestDraw();
    if (!director.needsDraw()) return JNI_FALSE;
    director.draw();
    return JNI_TRUE;
}

// Takes pixels counted from the top left, which Director turns into world points. Director takes
// no lock here, so call this on the thread that updates and draws.
JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The phase comes from Java and is used as an index: 3 is Cancelled, while -1 or 4 is dropped.
    if (phase < 0 || phase >= static_cast<jint>(std::size(kTouchPhases))) return;
    Director::instance().touch(kTouchPhases[phase], kOnlyFinger, {x, y});
}

JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeBackKey(JNIEnv*, jclass) {
    Director::instance().backKey();
}

// Does nothing while there is no application.
JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativePause(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->onEnterBackground();
}

JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeResume(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->onEnterForeground();
}

JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeDestroy(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->onTerminate();
    Application::finishPreload();
    engine::Audio::instance().end();
    // The wait comes before cancelAll(), which would otherwise cut off requests that needed only a
    // moment more. It returns after half a second at most, so a slow server cannot hold up the
    // exit.
    engine::HttpClient::instance().waitUntilIdle(kLastRequestsSeconds);
    engine::HttpClient::instance().cancelAll();
    engine::Audio::instance().waitUntilIdle();
}

}  // extern "C"

namespace {

// Each signature must match both the Java declaration and the function beside it: "(IFF)V" is an
// int and two floats, returning nothing. JNIEnv and jclass are left out of it.
const engine::jni::Natives kRendererNatives("com/quorvo/engine/Renderer",
                                            {
                                                {"nativeResize", "(II)V", Java_com_quorvo_engine_Renderer_nativeResize},
                                                {"nativeUpdate", "(F)Z", Java_com_quorvo_engine_Renderer_nativeUpdate},
                                                {"nativeIdleSeconds", "()F",
                                                 Java_com_quorvo_engine_Renderer_nativeIdleSeconds},
                                                {"nativeDraw", "(Z)Z", Java_com_quorvo_engine_Renderer_nativeDraw},
                                                {"nativeTouch", "(IFF)V", Java_com_quorvo_engine_Renderer_nativeTouch},
                                                {"nativeBackKey", "()V", Java_com_quorvo_engine_Renderer_nativeBackKey},
                                                {"nativePause", "()V", Java_com_quorvo_engine_Renderer_nativePause},
                                                {"nativeResume", "()V", Java_com_quorvo_engine_Renderer_nativeResume},
                                                {"nativeDestroy", "()V", Java_com_quorvo_engine_Renderer_nativeDestroy},
                                            });

}  // namespace
