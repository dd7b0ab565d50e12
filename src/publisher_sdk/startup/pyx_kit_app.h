#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterPublisherSdkTypes(TypeRegistry& types);

namespace PyxKitApp {

/// Starts the SDK with the build's settings; call it before the first scene loads. `PyxKitInternal::UI::init`
/// then follows that scene by itself.
void init();

}  // namespace PyxKitApp

namespace PyxKitInternal::UI {

/// Adopts the consent popup and the banner strip of the loaded scene.
void init();

}  // namespace PyxKitInternal::UI

}  // namespace rimshot
