// The four screens that carry a copy of the monkey, and what each copy has of its own.
#pragma once

// Which screen a rig is built for: the home screen carries the reduced "char2_" monkey, the
// three activity screens (care, doctor, dress-up) the full "char1_" one.
enum class RigOwner { Home, Care, Doctor, DressUp };
