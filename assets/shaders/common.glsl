// Goes before every shader. Each file holds both stages, told apart by VERTEX.
// Uniforms that begin with '_' are material properties. Colours leave with premultiplied alpha.
precision highp float;
precision highp int;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in float edge;
layout(location = 4) in vec3 normal;
layout(location = 5) in vec3 push;  // where an outline moves the vertex, for each unit of its width
layout(location = 6) in vec4 toneWeightsLow;
layout(location = 7) in vec4 toneWeightsHigh;

uniform mat4 viewProjection;
uniform mat4 model;
uniform vec4 tones[8];  // the material colours that the mesh names
uniform vec4 fogColor;
uniform vec4 fogRange;  // start, end, density

vec4 ToClip(vec3 local) { return viewProjection * (model * vec4(local, 1.0)); }

// Premultiplied, as are the tones.
vec4 MeshColor() {
  return color + mat4(tones[0], tones[1], tones[2], tones[3]) * toneWeightsLow +
         mat4(tones[4], tones[5], tones[6], tones[7]) * toneWeightsHigh;
}

vec4 Fogged(vec4 surface, float distance) {
  float amount = clamp((distance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0) * fogRange.z;
  return vec4(mix(surface.rgb, fogColor.rgb * surface.a, amount), surface.a);
}

// The vertex stage of the painter's shaders that sample a picture in a tint.
void PaintPicture(out vec4 tint, out vec2 at) {
  gl_Position = viewProjection * vec4(position, 1.0);
  tint = Premultiplied(color);
  at = uv;
}

#else
#define VARYING in

out vec4 fragment;

// With this bias the nearest mipmap is never magnified, so small icons stay sharp.
vec4 SampleSharp(sampler2D picture, vec2 at) { return texture(picture, at, -0.4); }
#endif
