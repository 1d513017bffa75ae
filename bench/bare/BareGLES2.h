// What the bare programs the game is measured against share: they use SDL2 and GLES 2 alone,
// no engine code, so this holds only the few plain calls each of them would otherwise write
// out again.
#pragma once

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <initializer_list>

namespace bare {

// Asks for a GLES 2 context; call before the window is made.
inline void askForGLES2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

inline GLuint compileShader(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// A program of the two shaders, the attributes bound to 0, 1, ... in the order given, linked
// and in use; the shaders are deleted once linked.
inline GLuint useProgram(const char* vertex, const char* fragment,
                         std::initializer_list<const char*> attributes) {
  GLuint vs = compileShader(GL_VERTEX_SHADER, vertex);
  GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  GLuint location = 0;
  for (const char* name : attributes) glBindAttribLocation(program, location++, name);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  glUseProgram(program);
  return program;
}

}  // namespace bare
