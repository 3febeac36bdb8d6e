/*
 * Keeps finished clips in clips_. get() looks there first, then in what the background work has
 * made, and runs the recipe itself only when both come up empty. buildAll() and
 * buildAllInBackground() share makeSideBySide(), which spreads the recipes over a small pool of
 * threads. The pool does not write to clips_: it leaves its results in a slot per recipe or behind
 * a mutex, and the thread that calls the library moves them in.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace dr {
namespace {

// Makes every recipe side by side on up to `threads` threads, handing each clip to `done` as it
// is made (from whichever thread made it); stops taking new ones once `stop` is set.
void makeSideBySide(const std::vector<std::pair<std::string, ClipRecipe>>& todo, std::size_t threads,
                    const std::atomic<bool>& stop, const std::function<void(std::size_t, ClipRef)>& done) {
  // Each next++ hands one index to exactly one thread, so no recipe is made twice. The stop flag
  // is read only between clips; a clip already begun is finished.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < todo.size() && !stop; i = next++) done(i, todo[i].second.make());
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: 8 threads allowed and 3 recipes give 2
  // helpers plus the caller.
  for (std::size_t h = 1; h < std::min(threads, todo.size()); ++h) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

std::size_t buildThreads() {
  // hardware_concurrency() may return 0 when the number is not known, hence the lower bound of 1.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, ClipLibrary::kMaxBuildThreads);
}

} // namespace

// What the library and its background thread share. The mutex guards made and count; the
// destructor joins the thread before these members go away, since the thread uses them to the end.
struct ClipLibrary::Background {
  mutable std::mutex mutex;
  std::map<std::string, ClipRef, std::less<>> made;
  std::size_t count = 0;
  std::atomic<bool> stop{false};
  std::thread thread;

  // Stops after the clips in hand and waits for them.
  ~Background() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

// These are defaulted here rather than in the header because unique_ptr needs the full Background
// type to destroy it.
ClipLibrary::ClipLibrary() = default;
ClipLibrary::ClipLibrary(ClipLibrary&&) noexcept = default;
ClipLibrary& ClipLibrary::operator=(ClipLibrary&&) noexcept = default;

ClipLibrary::~ClipLibrary() = default;

void ClipLibrary::addRecipe(ClipRecipe recipe) {
  if (recipe.name.empty() || !recipe.make) return;
  // Copied out first, because recipe is moved from on the next line.
  std::string name = recipe.name;
  if (recipes_.insert_or_assign(name, std::move(recipe)).second) recipeOrder_.push_back(std::move(name));
}

const ClipRecipe* ClipLibrary::recipe(std::string_view name) const {
  auto it = recipes_.find(name);
  return it != recipes_.end() ? &it->second : nullptr;
}

ClipRef ClipLibrary::get(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (ClipRef made = takeFromBackground(name)) return made;
  const ClipRecipe* r = recipe(name);
  ClipRef clip = r ? r->make() : nullptr;
  if (clip) clips_.emplace(std::string(name), clip);
  return clip;
}

ClipRef ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it != clips_.end() ? it->second : nullptr;
}

std::vector<std::pair<std::string, ClipRecipe>> ClipLibrary::pending() const {
  std::vector<std::pair<std::string, ClipRecipe>> todo;
  for (auto it = recipeOrder_.rbegin(); it != recipeOrder_.rend(); ++it)
    if (!clips_.count(*it))
      if (const ClipRecipe* r = recipe(*it)) todo.emplace_back(*it, *r);
  return todo;
}

void ClipLibrary::buildAll() {
  // Waits for the background work to finish, so that pending() below lists only what it did not
  // deliver and nothing is made twice.
  if (background_ && background_->thread.joinable()) background_->thread.join();
  for (const std::string& name : recipeOrder_) takeFromBackground(name);
  const auto todo = pending();
  std::vector<ClipRef> made(todo.size());
  const std::atomic<bool> never{false};
  makeSideBySide(todo, buildThreads(), never,
                 [&](std::size_t i, ClipRef clip) { made[i] = std::move(clip); });
  for (std::size_t i = 0; i < todo.size(); ++i)
    if (made[i]) clips_.emplace(todo[i].first, std::move(made[i]));
}

void ClipLibrary::buildAllInBackground() {
  if (background_) return;
  background_ = std::make_unique<Background>();
  Background* b = background_.get();
  // The thread has its own copy of the recipes: the library may change meanwhile.
  b->thread = std::thread([b, todo = pending()] {
    makeSideBySide(todo, buildThreads(), b->stop, [&](std::size_t i, ClipRef clip) {
      const std::lock_guard lock(b->mutex);
      if (clip) b->made.emplace(todo[i].first, std::move(clip));
      ++b->count;
    });
  });
}

std::size_t ClipLibrary::madeInBackground() const {
  if (!background_) return 0;
  const std::lock_guard lock(background_->mutex);
  return background_->count;
}

ClipRef ClipLibrary::takeFromBackground(std::string_view name) {
  if (!background_) return nullptr;
  ClipRef clip;
  {
    const std::lock_guard lock(background_->mutex);
    auto it = background_->made.find(name);
    if (it == background_->made.end()) return nullptr;
    clip = it->second;
  }
  // emplace keeps an existing entry, so a clip added by hand survives when buildAll() takes over
  // every background clip.
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::vector<std::string> ClipLibrary::build(std::span<const std::string> names) {
  std::vector<std::string> unknown;
  for (const std::string& name : names)
    if (!get(name)) unknown.push_back(name);
  return unknown;
}

void ClipLibrary::add(ClipRef clip) {
  if (!clip) return;
  std::string name = clip->name();
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

std::vector<std::string> ClipLibrary::builtNames() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

} // namespace dr
