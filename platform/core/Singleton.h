#pragma once

namespace rr {

// The `Instance` static of a manager. The creation hook claims it: most
// managers only while it is empty, some unconditionally. It clears itself when
// the holder is destroyed.
template <class T>
class Singleton {
  public:
    static inline T* Instance = nullptr;

  protected:
    // Returns true when this object now holds the slot.
    bool ClaimInstance(T* self, bool overwrite = false) {
        if (Instance != nullptr && !overwrite) return Instance == self;
        Instance = self;
        holder_ = this;
        return true;
    }
    ~Singleton() {
        if (holder_ == this) {
            Instance = nullptr;
            holder_ = nullptr;
        }
    }

  private:
    static inline Singleton* holder_ = nullptr;
};

}  // namespace rr
