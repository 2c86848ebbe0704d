// Placeholder so the library has an object until its first source lands.
