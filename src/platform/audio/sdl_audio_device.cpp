#include "platform/audio/sdl_audio_device.h"

#include "platform/audio/sdl_audio_library.h"
#include "platform/log/log.h"

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::shared_ptr<AudioGraph> graph,
                                                     int frequency, int channels,
                                                     int bufferFrames) {
  const SdlAudioLibrary* sdl = SdlAudioLibrary::Get();
  if (!sdl) {
    Log::Warning("Audio output unavailable, playing silently: SDL cannot be loaded");
    return nullptr;
  }
  if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio output unavailable, playing silently: ") + sdl->GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::move(graph)));
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Only the rate may differ: SDL converts format and channel count for us.
  device->id_ = sdl->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->id_ == 0) {
    Log::Warning(std::string("Audio output unavailable, playing silently: ") + sdl->GetError());
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->frequency_ = have.freq;
  device->channels_ = have.channels;
  device->name_ = std::string("sdl:") + sdl->GetCurrentAudioDriver();
  sdl->PauseAudioDevice(device->id_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ == 0) return;  // never opened; Open() has given the subsystem back
  const SdlAudioLibrary& sdl = *SdlAudioLibrary::Get();  // loaded, since the device opened
  sdl.CloseAudioDevice(id_);                             // waits for a running callback to return
  sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = length / static_cast<int>(sizeof(float) * device->channels_);
  device->graph_->Render(reinterpret_cast<float*>(stream), frames, device->channels_,
                         device->frequency_);
}

}  // namespace platform
