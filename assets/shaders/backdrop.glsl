// A kept picture. It was drawn in air of the colour _Haze, and is tinted by _Fog times as much as the fog has
// strayed from that since. _Flash whitens it.
VARYING vec2 at;

#ifdef VERTEX
void main() {
  gl_Position = ToClip(position);
  at = uv;
}
#else
uniform sampler2D picture;
uniform vec4 fogColor;
uniform vec4 _Haze;
uniform float _Fog;
uniform float _Flash;

void main() {
  vec3 tint = (fogColor.rgb - _Haze.rgb) * _Fog * (1.0 - _Flash) + _Flash;
  fragment = vec4(texture(picture, at).rgb * (1.0 - _Flash) + tint, 1.0);
}
#endif
