// The entry through which the Java renderer starts the game, and later reports that the GL context was replaced.
#include <jni.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/VQApplication.h"
#include "engine/base/Notifications.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"

// The first call finds no application and runs the game, with the frame size set before that. A
// later one leaves the size as it was and ignores width and height. The event follows on both
// paths.
extern "C" JNIEXPORT void JNICALL Java_com_quorvo_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    engine::Director& director = engine::Director::instance();
    director.surfaceCreated();
    if (!engine::Application::current()) {
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        engine::Application::run(std::make_unique<VQApplication>());
    } else {
        engine::Notifications::post("event_come_to_foreground");
    }
    VQGameEvent(VQ_GAME_EVENT_RENDERER_INIT).Dispatch();
}

namespace {

// The signature has to match both the Java declaration and the function: two ints in, nothing
// returned.
const engine::jni::Natives kRendererNatives("com/quorvo/engine/Renderer",
                                            {
                                                {"nativeInit", "(II)V", Java_com_quorvo_engine_Renderer_nativeInit},
                                            });

}  // namespace
