/*
 * Makes a pool of hidden coins and flies one along a curve while it spins.
 */
#include "presentation/currency/coin_flight.h"

#include "engine/animation/tweens.h"

namespace rimshot {
namespace {

constexpr float kMiddleShare = 0.3f;

}  // namespace

std::vector<Ref<GameObject>> CoinFlight::MakePool(const GameObject& coin, GameObject& parent) {
  std::vector<Ref<GameObject>> pool;
  while (pool.size() < kPoolSize) {
    pool.emplace_back(&Instantiate(coin, &parent, [](GameObject& copy) { copy.SetActive(false); }));
  }
  return pool;
}

void CoinFlight::Launch(GameObject& coin, const Object& owner, std::function<void()> arrived) const {
  Transform& body = coin.transform();
  // Pooled coins are reused, so a tween left from an earlier flight must not go on moving this
  // one.
  KillTweens(body);
  body.SetPosition(start);
  coin.SetActive(true);

  const auto turn = [&body, before = body.LocalRotation()](float degrees) {
    body.SetLocalRotation(before * Euler({0, degrees, 0}));
  };
  TweenValue(
      body, [] { return 0.f; }, turn, spin, seconds)
      .Eased(Ease::InSine);
  // From x = 0 to x = 10, the middle point is at 3 plus the bulge.
  TweenPath(body, {from, Lerp(from, to, kMiddleShare) + bulge, to}, seconds)
      .Eased(Ease::InQuad)
      .OnComplete(owner, [&coin, arrived = std::move(arrived)] {
        // Hidden before the callback, which may then launch the same coin again.
        coin.SetActive(false);
        arrived();
      });
}

}  // namespace rimshot
